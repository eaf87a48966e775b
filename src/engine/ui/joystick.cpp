/*
 * Measures the push from where the press began, as a fraction of `radius`, and moves the knob to
 * match.
 */
#include "engine/ui/joystick.h"

namespace engine {
namespace {

/// A resting thumb trembles; a push below this fraction counts as none.
constexpr float kDeadZone = 0.06F;

}  // namespace

void Joystick::Release() {
  held_ = false;
  direction_ = {};
  if (ring) ring->SetActive(false);
}

// The ring is left as it is; `WhenEnabled` hides it on return.
void Joystick::WhenDisabled() {
  held_ = false;
  direction_ = {};
}

void Joystick::WhenPressed(const PointerEvent& event) {
  held_ = true;
  if (ring) {
    ring->SetActive(true);
    ring->SetPosition({event.position, 0});
  }
  WhenDragged(event);
}

void Joystick::WhenDragged(const PointerEvent& event) {
  // After a `Release` from outside, the same press may still send drags.
  if (!held_) return;
  const Vec2 push = (event.position - event.press_position) / (radius * Owner().World().scale.x);
  const float length = glm::length(push);
  // A push of length 0.03 gives zero, 0.5 stays as it is, and 2 is cut to length 1.
  direction_ = length < kDeadZone ? Vec2() : push / std::max(length, 1.0F);
  if (knob) knob->SetLocalPosition({direction_ * radius, 0});
}

}  // namespace engine
