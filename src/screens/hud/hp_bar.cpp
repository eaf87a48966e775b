/*
 * Sets the bar's fill and hides a flashed bar after a delay.
 */
#include "screens/hud/hp_bar.h"

#include "engine/ui/image.h"

namespace game {
namespace {

constexpr float kFlashSeconds = 2;

}  // namespace

void HpBar::SetDamag(float f) { fill->fill = f; }

void HpBar::Flash() {
  Show();
  // Restarts the wait: a second call after 1.5 s hides the bar at 3.5 s, not at 2.
  hiding_.Stop();
  hiding_ = StartRoutine(HideLater());
}

engine::Routine HpBar::HideLater() {
  co_await engine::Seconds{kFlashSeconds};
  Hide();
}

}  // namespace game
