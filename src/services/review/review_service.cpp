/*
 * Answers both review steps with futures that are already fulfilled, so a caller that polls them
 * goes on without waiting.
 */
#include "services/review/review_service.h"

#include "engine/platform/log.h"

namespace game {

std::future<std::optional<ReviewInfo>> LocalReviewService::RequestReviewFlow() {
  std::promise<std::optional<ReviewInfo>> answer;
  answer.set_value(ReviewInfo{"local"});
  // The future shares the result's state, which outlives the local promise.
  return answer.get_future();
}

std::future<void> LocalReviewService::LaunchReviewFlow(const ReviewInfo& /*info*/) {
  engine::Log::Info("A store review was requested.");
  std::promise<void> done;
  done.set_value();
  return done.get_future();
}

}  // namespace game
