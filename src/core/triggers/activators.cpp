/*
 * Turns elapsed time or a collider's entry into a call of Activate, which fires the elements.
 */
#include "core/triggers/activators.h"

#include "engine/physics/collider.h"
#include "engine/scene/clock.h"

namespace game {

void TriggerTimerActivator::EachFrame() {
  curTimer += engine::Clock::Delta();
  if (curTimer < LoopTimer) return;
  // Keeps the overshoot so the beat does not drift: 1.25 against a period of 1 leaves 0.25.
  curTimer -= LoopTimer;
  Activate();
}

void TriggerZoneActivator::WhenEntered(engine::Collider& other) {
  if ((SingleShot && activated) || !Layers.Contains(other.Owner().GetLayer())) return;
  activated = true;
  Activate();
}

}  // namespace game
