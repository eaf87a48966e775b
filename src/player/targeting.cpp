#include "player/targeting.h"

#include <vector>

#include "core/level/layers.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"

namespace game {
namespace {

using engine::Clock;
using engine::Object;
using engine::Ref;
using engine::Vec3;

constexpr float kTurnSpeed = 500;  // Degrees a second.

void TurnAlong(Object& object, Vec3 direction) {
  if (direction == engine::kZero) return;
  object.SetRotation(
      engine::RotateTowards(object.Rotation(), engine::LookRotation(direction), kTurnSpeed * Clock::Delta()));
}

}  // namespace

FarmMonster* NearestEnemy(Vec3 center, float radius) {
  std::vector<Ref<FarmMonster>> touched;
  for (const engine::Collider* collider : engine::Physics::OverlapSphere(center, radius, layers::kEnemy)) {
    touched.emplace_back(collider->Sibling<FarmMonster>());
  }
  return NearestOf(touched, center, kSightRange, [](const FarmMonster& monster) { return !monster.IsDestroy; });
}

void TurnToward(Object& object, Vec3 point) { TurnAlong(object, point - object.Position()); }

void TurnLevelToward(Object& object, Vec3 point) { TurnAlong(object, engine::Flat(point - object.Position())); }

}  // namespace game
