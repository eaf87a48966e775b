/*
 * Adds up real time while the condition holds and starts from zero after each failure.
 */
#include "core/forms/curtain.h"

#include "engine/scene/clock.h"

namespace game {

void Curtain::EachFrame() {
  held_ = condition_() ? held_ + engine::Clock::RealDelta() : 0;
  shown_->SetActive(held_ > delay_);
}

}  // namespace game
