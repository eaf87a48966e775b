/*
 * Elements that pass an activation on to others: after a tap, one at a time, or spaced out in
 * time. TriggerLevel listens for taps from its activation until one lands on its own object.
 */
#include "core/triggers/relays.h"

#include "core/input/input_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"

namespace game {

void TriggerLevel::Act() {
  InputController::Instance->OnTap.Add(this, &TriggerLevel::OnTap);
  ActivateAll(ActivateElements);
}

void TriggerLevel::OnTap() {
  const auto hits =
      engine::Physics::CastRayThrough(InputController::GetCameraRay(), engine::Physics::kUnlimited, LayerMask);
  const auto is_own = [this](const engine::RayHit& hit) { return &hit.collider->Owner() == &Owner(); };
  // A hit on this object counts even if others lie on the same ray. Init clears the activated
  // flag, so taps after it are ignored until the next activation.
  if (!Activated() || std::ranges::none_of(hits, is_own)) return;
  ActivateAll(Elements);
  InputController::Instance->OnTap.Remove(this, &TriggerLevel::OnTap);
}

void TriggerQuenue::Act() {
  const int count = static_cast<int>(Elements.size());
  // Also keeps the modulo below from dividing by zero.
  if (count == 0) return;
  if (Mode == QuenueActivationMode::RamdomByOne) curIndex = engine::Chance().Range(0, count);
  Elements[curIndex]->Activate();
  // Three elements fire as 0, 1, 2, 0.
  if (Mode == QuenueActivationMode::QuenueByOne) curIndex = (curIndex + 1) % count;
}

engine::Routine TriggerSequence::Run() {
  for (const TriggerBox& box : Triggers) {
    // Delays add up: 1 and then 2 fire at about one and three seconds.
    co_await engine::Seconds{box.Delay};
    box.Trigger->Activate();
  }
}

}  // namespace game
