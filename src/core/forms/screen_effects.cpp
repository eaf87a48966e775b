/*
 * Animates the alpha of full-screen images with routines that run on game time. The flash plays
 * once and then hides its own form. The vignette fades in, pulses for as long as `show` is set,
 * and fades out before its object is switched off.
 */
#include "core/forms/screen_effects.h"

#include "engine/scene/clock.h"
#include "engine/ui/image.h"

namespace game {

using engine::Clock;

namespace {

constexpr float kFaintAlpha = 0.55F;
constexpr float kStrongAlpha = 0.9F;
constexpr float kFadeRate = 2;

}  // namespace

void FlushUI::ShowInternal() {
  UIForm::ShowInternal();
  // Showing it again during a flash lets the running one finish rather than start over.
  if (!FadeCorId.IsRunning()) FadeCorId = StartRoutine(Flash());
}

void FlushUI::HideInternal() {
  FadeCorId.Stop();
  UIForm::HideInternal();
}

engine::Routine FlushUI::Flash() {
  for (float t = 0; t < 1; t += Clock::Delta() / Playtime) {
    Frame->color.a = Curve(t);
    co_await engine::NextFrame{};
  }
  // `Hide` rather than `HideInternal`, so that an input lock taken by `Show` is given back.
  Hide();
}

void SlowMotionUI::SetAlfa(float a) {
  color.a = a;
  Frame->color = color;
}

// Shown again while it fades out, it takes over from the alpha reached, and the older fade cannot switch it off.
void SlowMotionUI::ShowInternal() {
  // Converts the alpha back into a share of the fade: 0.45 of 0.9 resumes at 0.5.
  const float reached = FadeCor.IsRunning() ? color.a / kStrongAlpha : 0;
  FadeCor.Stop();
  UIForm::ShowInternal();
  FadeCor = StartRoutine(Pulse(reached));
  show = true;
}

engine::Routine SlowMotionUI::Pulse(float from) {
  for (float t = from; t < 1; t += kFadeRate * Clock::Delta()) {
    SetAlfa(kStrongAlpha * t);
    co_await engine::NextFrame{};
  }
  // `HideInternal` only clears `show`, which ends both loops at the next step, even halfway
  // through a pulse.
  for (bool downward = true; show; downward = !downward) {
    for (float t = 0; t < 1 && show; t += Clock::Delta()) {
      SetAlfa(engine::Lerp(kFaintAlpha, kStrongAlpha, downward ? 1 - t : t));
      co_await engine::NextFrame{};
    }
  }
  for (float t = color.a; t > 0; t -= kFadeRate * Clock::Delta()) {
    SetAlfa(kStrongAlpha * t);
    co_await engine::NextFrame{};
  }
  // The base version is named because this class's own would only clear `show` again and leave the
  // object active.
  UIForm::HideInternal();
}

}  // namespace game
