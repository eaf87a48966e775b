#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// A stick that appears under the thumb anywhere in its element, which should fill the canvas beneath all buttons.
class Joystick : public Component, public PressHandler, public DragHandler {
 public:
  /// Right and up on the screen, at most 1 long; zero while it is let go.
  Vec2 Direction() const { return direction_; }
  float Horizontal() const { return direction_.x; }
  float Vertical() const { return direction_.y; }
  bool IsHeld() const { return held_; }

  /// Lets go, until the next press.
  void Release();

  Ref<Object> ring;  // A child, shown while the stick is held. Optional, like the knob.
  Ref<Object> knob;  // A child of the ring.

  /// The travel of a full push, in canvas units.
  float radius = 130;

 private:
  void WhenEnabled() override { Release(); }
  void WhenDisabled() override;
  void WhenPressed(const PointerEvent& event) override;
  void WhenReleased(const PointerEvent& /*event*/) override { Release(); }
  float DragThreshold() const override { return 0; }
  void WhenDragged(const PointerEvent& event) override;

  Vec2 direction_;
  bool held_ = false;
};

}  // namespace engine
