#include "base/buildings/walk_in_pad.h"

#include <cmath>

#include "core/forms/ui_form.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "player/hero/player.h"
#include "player/hero/stature.h"

namespace game::walk_in_pad {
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

}  // namespace

bool DrawnOn(const engine::Object& place, const Player& hero) {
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

bool WalksAwayFrom(const engine::Object& place, const Player& hero) {
  const engine::BoxCollider* zone = Zone(place);
  if (!zone || !hero.Rb || hero.StandsStill()) return false;
  Vec3 away = hero.Position() - place.ToWorld(zone->Center());
  Vec3 velocity = hero.Rb->Velocity();
  away.y = velocity.y = 0;
  return glm::dot(away, velocity) > 0;
}

engine::Routine CloseOnceSeenOff(engine::Ref<engine::Object> place, std::vector<engine::Ref<UIForm>> screens) {
  while (place) {
    const Player* hero = Hero().Get();
    if (hero && !DrawnOn(*place, *hero) && WalksAwayFrom(*place, *hero)) {
      for (const engine::Ref<UIForm>& screen : screens) {
        if (screen && screen->IsActive()) screen->Hide();
      }
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

}  // namespace game::walk_in_pad
