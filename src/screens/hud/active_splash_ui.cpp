/*
 * Runs the fader as one routine at a time, kept in a single handle. Showing, hiding and the
 * instant variant each stop the running fade first, so that two do not write the alpha in turn.
 */
#include "screens/hud/active_splash_ui.h"

#include "engine/scene/clock.h"
#include "engine/ui/image.h"

namespace game {

void ActiveSplashUI::SetAlfa(float a) { Image->color = color.WithAlpha(a); }

void ActiveSplashUI::ShowInstant() {
  fade_.Stop();
  SetAlfa(1);
  SetActive(true);
}

void ActiveSplashUI::ShowInternal() {
  UIForm::ShowInternal();
  fade_.Stop();
  fade_ = StartRoutine(Fade(0, 1));
}

// The base hide waits until the fade out has ended, since the picture must stay active to be seen
// fading.
void ActiveSplashUI::HideInternal() {
  fade_.Stop();
  fade_ = StartRoutine(Fade(1, 0));
}

engine::Routine ActiveSplashUI::Fade(float from, float to) {
  for (float t = 0; t < 1; t += engine::Clock::Delta()) {
    SetAlfa(engine::Lerp(from, to, t));
    co_await engine::NextFrame{};
  }
  // The loop stops once the time reaches 1, usually without having drawn the end value, so it is
  // set exactly here.
  SetAlfa(to);
  co_await engine::Seconds{1};
  if (to > from) {
    Hide();
    onFadeFinish.Raise();
  } else {
    UIForm::HideInternal();
  }
}

}  // namespace game
