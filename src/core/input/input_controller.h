#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {
class Joystick;
class UiRect;
}  // namespace engine

namespace game {

/// Turns the primary pointer into gestures, on real time, and switches the joystick with the input lock.
class InputController : public engine::Component {
 public:
  static inline engine::Ref<InputController> Instance;

  engine::Ref<engine::Joystick> Joystick;
  float HoldDelay = 0.2F;
  float TapMaxDelay = 0.2F;
  float TapMaxDistance = 1;  // In pixels, like all positions here.
  float UserDelay = 0;       // Seconds without input before the idle notice; 0 for never.
  float swipeMinDistance = 0;
  std::vector<engine::Ref<engine::UiRect>> Restrictions;  // No touch begins on these.

  engine::Event<> OnTap;
  engine::Event<> OnTouch;
  engine::Event<engine::Vec2> OnHoldStart;  // Where the press began.
  engine::Event<> OnHold;
  engine::Event<> OnHoldEnd;
  engine::Event<engine::Vec2> OnSwipe;  // From press to release.
  engine::Event<bool> OnUserDelay;      // The idle notice starts or ends.

  /// The main camera's ray through the pointer.
  static engine::Ray GetCameraRay();
  static engine::Rect GetScreenCoordinates(const engine::UiRect& element);

  /// Where the main camera's ray through a screen point meets the ground plane.
  static engine::Vec3 GetZeroPlaneInputPoint(engine::Vec2 screen_point);

  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  bool Hold() const { return hold; }

  /// Whether the player has held the screen to steer since the game began.
  bool HasSteered() const { return steered; }
  void ForceInvokeUserDelay();

  /// True where no restriction lies.
  bool CheckRestriction(float x, float y) const;

 private:
  void WhenCreated() override;
  void WhenStarted() override;
  void EachFrame() override;

  void FinishPress(engine::Vec2 pointer, bool free);
  void TimePress();
  void EndHold(engine::Vec2 pointer);
  void EndIdleNotice();

  bool interactable = false;
  bool hold = false;
  bool steered = false;
  bool holdCheckStarted = false;
  float holdTime = 0;
  engine::Vec2 holdStartPosition{};
  float userDelay = 0;
  bool userDelayState = false;
};

}  // namespace game
