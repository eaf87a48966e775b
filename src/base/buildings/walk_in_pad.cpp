#include "base/buildings/walk_in_pad.h"

#include <algorithm>
#include <cmath>

#include "core/forms/ui_form.h"
#include "core/game/game_c.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "player/hero/player.h"
#include "player/hero/stature.h"

namespace game {
namespace {

using engine::Vec3;

/// The trigger of the place, which the hero's footprint meets.
const engine::BoxCollider* Zone(const engine::Object& place) {
  for (const auto& component : place.Components()) {
    const auto* zone = dynamic_cast<const engine::BoxCollider*>(component.get());
    if (zone && zone->IsTrigger()) return zone;
  }
  return nullptr;
}

/// He walks, and away from the middle of the zone of `place`.
bool WalksAwayFrom(const engine::Object& place, const Player& hero) {
  const engine::BoxCollider* zone = Zone(place);
  if (!zone || !hero.Rb || hero.StandsStill()) return false;
  Vec3 away = hero.Position() - place.ToWorld(zone->Center());
  Vec3 velocity = hero.Rb->Velocity();
  away.y = velocity.y = 0;
  return glm::dot(away, velocity) > 0;
}

bool IsUp(const engine::Ref<UIForm>& screen) { return screen && screen->IsActive(); }

}  // namespace

bool WalkInPad::DrawnOn(const engine::Object& place, const Player& hero) {
  const engine::BoxCollider* zone = Zone(place);
  if (!zone) return true;  // Only his footprint can tell.
  const Vec3 half = zone->Size() / 2.0F + Vec3(stature::kHalfWidth);
  for (const float along : {0.0F, 0.5F, 1.0F}) {
    // Points along his figure, each as wide as he is, which reach as far as his footprint does.
    const Vec3 drawn = hero.Position() - Vec3(along * (stature::kDrawnDepth - stature::kHalfWidth), 0, 0);
    const Vec3 off = place.ToLocal(drawn) - zone->Center();
    if (std::abs(off.x) <= half.x && std::abs(off.z) <= half.z) return true;
  }
  return false;
}

WalkInPad& WalkInPad::Of(engine::Object& place) {
  auto* pad = place.Get<WalkInPad>();
  return pad ? *pad : place.Add<WalkInPad>();
}

void WalkInPad::Watch(std::vector<engine::Ref<UIForm>> screens) {
  screens_ = std::move(screens);
  put_away_.clear();
}

void WalkInPad::SetHeroOn(bool on) {
  hero_on_ = on;
  if (!on) put_away_.clear();
}

void WalkInPad::EachFrame() {
  if (screens_.empty()) return;
  const Player* hero = Hero().Get();
  if (!hero) return;
  if (std::ranges::any_of(screens_, IsUp)) {
    PutAway(*hero);
  } else if (!put_away_.empty()) {
    BringBack(*hero);
  } else if (!hero_on_) {
    screens_.clear();
  }
}

void WalkInPad::PutAway(const Player& hero) {
  if (hero.StandsStill()) return;
  // One that opened without him on the pad, as on a completion, shuts as soon as he walks.
  if (hero_on_ && (DrawnOn(Owner(), hero) || !WalksAwayFrom(Owner(), hero))) return;
  for (const engine::Ref<UIForm>& screen : screens_) {
    if (!IsUp(screen)) continue;
    screen->Hide();
    if (hero_on_) put_away_.push_back(screen);
  }
}

void WalkInPad::BringBack(const Player& hero) {
  if (!hero_on_ || InBattle()) {
    put_away_.clear();
    return;
  }
  if (!DrawnOn(Owner(), hero)) return;
  for (const engine::Ref<UIForm>& screen : put_away_) {
    if (screen) screen->Show();
  }
  put_away_.clear();
}

}  // namespace game
