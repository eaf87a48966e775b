#pragma once

#include <future>
#include <optional>
#include <string>

namespace game {

/// What the store hands out for one showing of its prompt.
struct ReviewInfo {
  std::string ticket;
};

/// A client of the store's review prompt. Whether that is shown is the store's decision.
class ReviewService {
 public:
  virtual ~ReviewService() = default;

  /// Yields nothing on an error.
  virtual std::future<std::optional<ReviewInfo>> RequestReviewFlow() = 0;
  virtual std::future<void> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

/// Only logs the request.
class LocalReviewService : public ReviewService {
 public:
  std::future<std::optional<ReviewInfo>> RequestReviewFlow() override;
  std::future<void> LaunchReviewFlow(const ReviewInfo& info) override;
};

}  // namespace game
