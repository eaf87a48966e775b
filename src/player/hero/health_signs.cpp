/*
 * Each late frame this colours the health bar by its fill, switches the screen's warning and fades
 * the bar towards what IsWanted says. The bar is wanted while it is not full, or while a living
 * hero has an enemy that could reach him in time. Warn acts on changes only, with warned_ as its
 * memory.
 */
#include "player/hero/health_signs.h"

#include <utility>

#include "core/forms/screen_effects.h"
#include "core/helpers/showing.h"
#include "core/level/layers.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/navigation/agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "screens/hud/hp_bar.h"
#include "screens/hud/menu_ui.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.4F;
constexpr float kFull = 0.999F;

/// Whether an enemy could be at his side within the warning's seconds, by its own speed.
bool IsThreatened(engine::Vec3 at) {
  // The sphere caps the search and each enemy's speed then narrows it: at speed 3 it counts within
  // 3 * 4 = 12, while at speed 12 the sphere's 45 comes before 48.
  return engine::Physics::AnyInSphere(
      at, HealthSigns::kFarthestDanger, layers::kEnemy, [at](const engine::Collider& collider) {
        const auto* enemy = collider.Sibling<FarmMonster>();
        if (!enemy || enemy->IsDestroy) return false;
        // An enemy without an agent is judged by its base speed.
        const float speed = enemy->Agent ? enemy->Agent->Speed() : static_cast<float>(enemy->BaseSpeed);
        return engine::Distance(enemy->Position(), at) <= speed * HealthSigns::kDangerSeconds;
      });
}

}  // namespace

bool HealthSigns::IsWanted() const {
  if (Sibling<HpBar>()->fill->fill < kFull) return true;
  const engine::Ref<PlayerBody> body = HeroBody();
  return body && !body->IsDead && IsThreatened(body->Position());
}

engine::Color HealthSigns::ColorAt(float share) const {
  if (share >= kWellShare) return colors_.well;
  if (share <= kLowShare) return colors_.low;
  // Two blends meet at (0.7 + 0.35) / 2 = 0.525, where the colour is exactly hurt. A share of
  // 0.6125 is halfway from hurt to well, and 0.4375 halfway from low to hurt. The returns above
  // keep both factors between 0 and 1.
  const float middle = (kWellShare + kLowShare) / 2;
  if (share >= middle) return engine::Lerp(colors_.hurt, colors_.well, (share - middle) / (kWellShare - middle));
  return engine::Lerp(colors_.low, colors_.hurt, (share - kLowShare) / (middle - kLowShare));
}

void HealthSigns::EachLateFrame() {
  engine::Image& fill = *Sibling<HpBar>()->fill;
  const float health = fill.fill;
  fill.color = ColorAt(health);
  // Not while he lies in the hospital and his health comes back.
  const engine::Ref<PlayerBody> body = HeroBody();
  Warn(body && !body->IsDead && health > 0 && health < kWarnShare);
  shape_->opacity = FadeStep(shape_->opacity, IsWanted(), kFadeSeconds);
}

void HealthSigns::Warn(bool low) {
  // The new state is stored before the menu is looked at, so the warning is shown or hidden once
  // per change, not each frame.
  if (std::exchange(warned_, low) == low || !MenuUI::Instance || !MenuUI::Instance->DangerUI) return;
  SlowMotionUI& warning = *MenuUI::Instance->DangerUI;
  if (low) {
    warning.Show();
  } else {
    warning.Hide();
  }
}

}  // namespace game
