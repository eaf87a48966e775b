/*
 * Follows the primary pointer frame by frame and sorts presses by length and travel into taps and
 * holds, with a swipe measured when a hold ends. A press starts the check, `TimePress` promotes it
 * to a hold, and `FinishPress` or `EndHold` closes it. Beside this, a rest timer raises the idle
 * notice, which a tap or a hold takes down again.
 */
#include "core/input/input_controller.h"

#include "core/helpers/debug_output.h"
#include "engine/graphics/camera.h"
#include "engine/platform/log.h"
#include "engine/platform/pointer.h"
#include "engine/scene/clock.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_rect.h"

namespace game {

using engine::Clock;
using engine::Pointer;
using engine::Vec2;

namespace {

engine::Ray RayThrough(Vec2 screen_point) {
  const engine::Camera* camera = engine::Camera::Main();
  return camera ? camera->ScreenRay(screen_point) : engine::Ray();
}

}  // namespace

engine::Ray InputController::GetCameraRay() { return RayThrough(Pointer::Position()); }

engine::Rect InputController::GetScreenCoordinates(const engine::UiRect& element) { return element.ScreenRect(); }

engine::Vec3 InputController::GetZeroPlaneInputPoint(Vec2 screen_point) {
  const engine::Ray ray = RayThrough(screen_point);
  // A miss yields the origin, so a caller can't tell it from a hit there.
  if (const auto distance = engine::Plane().Cast(ray)) return ray.At(*distance);
  engine::Log::Error("this case");
  return engine::kZero;
}

void InputController::SetInteractable(bool value) {
  interactable = value;
  // Raised even if no notice is up, so listeners are reset at each lock and unlock.
  OnUserDelay.Raise(false);
  userDelayState = false;
  userDelay = 0;
  if (!Joystick) return;
  Joystick->SetActive(value);
  if (!value) Joystick->Release();
}

void InputController::ForceInvokeUserDelay() {
  userDelayState = true;
  OnUserDelay.Raise(true);
}

bool InputController::CheckRestriction(float x, float y) const {
  return std::ranges::none_of(Restrictions, [&](const auto& element) {
    return element && GetScreenCoordinates(*element).Contains({x, y});
  });
}

void InputController::WhenCreated() {
  if (!Instance) Instance = this;
}

void InputController::WhenStarted() { SetInteractable(true); }

void InputController::EachFrame() {
  if (!interactable) return;
  const Vec2 pointer = Pointer::Position();
  const bool free = CheckRestriction(pointer.x, pointer.y);
  // Rest doesn't add up during a hold; `EndHold` starts it from 0.
  if (!hold) userDelay += Clock::RealDelta();
  if (Pointer::WasPressed()) userDelay = 0;  // A press on a button is no rest either.

  // The release comes first: it needs `holdTime` before that is cleared below, and it must not
  // cancel the check of a press that falls in the same frame.
  if (Pointer::WasReleased()) FinishPress(pointer, free);
  if (Pointer::WasPressed() && free) {
    holdStartPosition = pointer;
    holdCheckStarted = true;
    OnTouch.Raise();
  }

  if (!Pointer::IsDown()) {
    holdTime = 0;
    if (hold) EndHold(pointer);
  } else if (hold) {
    OnHold.Raise();
  } else if (free && holdCheckStarted) {
    TimePress();
  }

  if (!userDelayState && UserDelay != 0 && userDelay > UserDelay) {
    MyDebug::LogBlue("Invoke userDelay");
    ForceInvokeUserDelay();
  }
}

void InputController::FinishPress(Vec2 pointer, bool free) {
  holdCheckStarted = false;
  // With the default delays, a press timed at 0.15 s can be a tap, while one at 0.25 s has already
  // become a hold.
  const bool tap = holdTime < TapMaxDelay && glm::distance(pointer, holdStartPosition) < TapMaxDistance;
  if (!tap || !free || !OnTap.HasListeners()) return;
  OnTap.Raise();
  holdTime = 0;
  EndIdleNotice();
}

void InputController::TimePress() {
  holdTime += Clock::RealDelta();
  if (holdTime <= HoldDelay) return;
  hold = true;
  steered = true;
  holdCheckStarted = false;
  OnHoldStart.Raise(holdStartPosition);
  EndIdleNotice();
}

void InputController::EndHold(Vec2 pointer) {
  // Cleared before the events, so listeners that ask `Hold` find it over.
  hold = false;
  OnHoldEnd.Raise();
  const Vec2 travel = pointer - holdStartPosition;
  if (glm::length(travel) >= swipeMinDistance) OnSwipe.Raise(travel);
  userDelay = 0;
}

void InputController::EndIdleNotice() {
  userDelay = 0;
  if (std::exchange(userDelayState, false)) OnUserDelay.Raise(false);
}

}  // namespace game
