/*
 * Fades the health bar in and out each late frame and switches the low-health warning. IsWanted
 * sets the direction of the fade, and Warn passes on only changes, which warned_ remembers between
 * frames.
 */
#include "player/hero/health_in_sight.h"

#include <algorithm>
#include <utility>

#include "core/forms/screen_effects.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "player/targeting.h"
#include "screens/hud/hp_bar.h"
#include "screens/hud/menu_ui.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.4F;
// A bar within a thousandth of full counts as unhurt, so a tiny rounding gap does not keep it on
// screen.
constexpr float kFull = 0.999F;

}  // namespace

bool HealthInSight::IsWanted() const {
  if (Sibling<HpBar>()->fill->fill < kFull) return true;
  const engine::Ref<PlayerBody> body = HeroBody();
  return body && !body->IsDead && NearestEnemy(body->Position(), kDangerRange) != nullptr;
}

void HealthInSight::EachLateFrame() {
  // Not while he lies in the hospital and his health comes back.
  const float health = Sibling<HpBar>()->fill->fill;
  const engine::Ref<PlayerBody> body = HeroBody();
  Warn(body && !body->IsDead && health > 0 && health < kLowShare);
  // The share of a whole fade that this frame covers: 0.1 seconds give 0.25, so four such frames
  // complete it.
  const float step = engine::Clock::RealDelta() / kFadeSeconds;
  shape_->opacity = IsWanted() ? std::min(1.0F, shape_->opacity + step) : std::max(0.0F, shape_->opacity - step);
}

void HealthInSight::Warn(bool low) {
  // The exchange stores the new state and yields the old one, so an unchanged state ends here.
  if (std::exchange(warned_, low) == low || !MenuUI::Instance || !MenuUI::Instance->DangerUI) return;
  SlowMotionUI& warning = *MenuUI::Instance->DangerUI;
  if (low) {
    warning.Show();
  } else {
    warning.Hide();
  }
}

}  // namespace game
