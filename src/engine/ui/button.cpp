/*
 * Pointer hooks only set `held_` or raise an event; `EachFrame` turns the state into the drawn
 * scale.
 */
#include "engine/ui/button.h"

#include "engine/scene/clock.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.92F;
constexpr float kReturnSeconds = 0.1F;

}  // namespace

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  Owner().Require<UiRect>().greyed = !interactable;
}

// Once switched off it gets no more frames to ease back in, so it is put at rest at once.
void Button::WhenDisabled() {
  Listed::WhenDisabled();
  held_ = false;
  give_ = 0;
  Owner().Require<UiRect>().drawn_scale = 1;
}

void Button::EachFrame() {
  if (!held_ && give_ == 0) return;
  // Pressing in is immediate, the return linear in real time: 0.05 seconds after release `give_`
  // is 0.5 and the scale 0.96.
  give_ = held_ ? 1 : std::max(0.0F, give_ - Clock::RealDelta() / kReturnSeconds);
  Owner().Require<UiRect>().drawn_scale = Lerp(1.0F, kPressedScale, give_);
}

void Button::WhenPressed(const PointerEvent& /*event*/) { held_ = interactable_; }

void Button::WhenReleased(const PointerEvent& /*event*/) { held_ = false; }

void Button::WhenClicked(const PointerEvent& /*event*/) {
  if (interactable_) {
    OnClick.Raise();
  } else {
    OnRefused.Raise();
  }
}

}  // namespace engine
