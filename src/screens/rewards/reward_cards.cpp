#include "screens/rewards/reward_cards.h"

#include "engine/scene/clock.h"

namespace game {

namespace {

constexpr float kPhaseSeconds = 0.25F;
constexpr float kOvershoot = 1.3F;

}  // namespace

engine::Routine MoveRewardCard::Grow(bool overshoot, bool real_time) {
  const auto frame_time = real_time ? engine::Clock::RealDelta : engine::Clock::Delta;
  for (float t = 0; t < 1; t += frame_time() / kPhaseSeconds) {
    Owner().SetLocalScale(t * (overshoot ? kOvershoot : 1));
    co_await engine::NextFrame{};
  }
  for (float t = 0; overshoot && t < 1; t += frame_time() / kPhaseSeconds) {
    Owner().SetLocalScale(engine::Lerp(Owner().LocalScale(), engine::kOne, t));
    co_await engine::NextFrame{};
  }
  Owner().SetLocalScale(1);
}

}  // namespace game
