#pragma once

#include "engine/scene/component.h"
#include "services/review/review_service.h"

namespace game {

/// Asks the store for its review prompt, a second of game time after the call.
class AppReview : public engine::Component {
 public:
  void StartReview();

 private:
  engine::Routine Review();

  std::shared_ptr<ReviewService> _reviewService;
  std::optional<ReviewInfo> _reviewInfo;
};

}  // namespace game
