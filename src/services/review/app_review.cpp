/*
 * Takes the store's review prompt through its two steps in a routine that looks at each future
 * once a frame, so the game runs on meanwhile. StartReview must connect first, as the routine uses
 * the service after its wait.
 */
#include "services/review/app_review.h"

#include "core/helpers/debug_output.h"
#include "services/services.h"

namespace game {

namespace {

template <class T>
bool IsPending(const std::future<T>& step) {
  // A wait of zero only polls, whereas get() on an unfinished future would block the frame.
  return step.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace

void AppReview::StartReview() {
  _reviewService = Services::Current().connect_to_reviews();
  StartRoutine(Review());
}

engine::Routine AppReview::Review() {
  co_await engine::Seconds{1};
  DebugPell::Massage("Review");
  auto request = _reviewService->RequestReviewFlow();
  while (IsPending(request)) co_await engine::NextFrame{};
  _reviewInfo = request.get();
  if (!_reviewInfo) co_return;
  const auto launch = _reviewService->LaunchReviewFlow(*_reviewInfo);
  while (IsPending(launch)) co_await engine::NextFrame{};
  _reviewInfo.reset();
}

}  // namespace game
