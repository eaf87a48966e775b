/*
 * Scales a card up from zero in one or two tweens and waits for each, so a caller that awaits Grow
 * goes on only when the card has its final size.
 */
#include "screens/rewards/reward_cards.h"

#include "core/routines/routine_template.h"

namespace game {

namespace {

namespace tween = RoutineTemplate;

constexpr float kPhaseSeconds = 0.25F;
constexpr float kOvershoot = 1.3F;

}  // namespace

engine::Routine MoveRewardCard::Grow(bool overshoot, bool real_time) {
  const tween::Settings settings{.realTime = real_time};
  Owner().SetLocalScale(0);
  // With overshoot the card goes from 0 to 1.3 in a quarter second and back to 1 in another;
  // without it, the first tween ends at 1 and is the only one.
  const engine::Vec3 peak(overshoot ? kOvershoot : 1);
  const engine::RoutineHandle rising =
      StartRoutine(tween::Base::ScaleTo(Owner(), peak, kPhaseSeconds, tween::Axis::ALL, {}, settings)());
  co_await engine::EndOf{rising};
  if (!overshoot) co_return;
  const engine::RoutineHandle settling =
      StartRoutine(tween::Base::ScaleTo(Owner(), engine::kOne, kPhaseSeconds, tween::Axis::ALL, {}, settings)());
  co_await engine::EndOf{settling};
}

}  // namespace game
