/*
 * Finds live enemies around a point and turns objects toward one. Both searches take colliders on
 * the enemy layer and accept those with a FarmMonster beside them that isn't destroyed. Each
 * turning call covers a single frame's step, so a full turn takes repeated calls.
 */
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
  // A zero direction gives nothing to look along, so an object that is already on the point keeps
  // its facing.
  if (direction == engine::kZero) return;
  // A frame of 0.02 s allows a turn of at most 10 degrees.
  object.SetRotation(
      engine::RotateTowards(object.Rotation(), engine::LookRotation(direction), kTurnSpeed * Clock::Delta()));
}

bool IsOfLiveEnemy(const engine::Collider& collider) {
  const auto* monster = collider.Sibling<FarmMonster>();
  return monster && !monster->IsDestroy;
}

}  // namespace

FarmMonster* NearestEnemy(Vec3 center, float radius) {
  const std::vector<engine::Collider*> found = engine::Physics::OverlapSphere(center, radius, layers::kEnemy);
  const std::vector<Ref<engine::Collider>> touched(found.begin(), found.end());
  const auto* nearest = NearestOf(touched, center, kSightRange, IsOfLiveEnemy);
  return nearest ? nearest->Sibling<FarmMonster>() : nullptr;
}

bool EnemyWithin(Vec3 center, float radius) {
  return engine::Physics::AnyInSphere(center, radius, layers::kEnemy, [center](const engine::Collider& collider) {
    // Repeats the strict limit that NearestOf applies, so both searches agree: a sphere of radius
    // 150 may touch an enemy 120 away, but neither counts it.
    return IsOfLiveEnemy(collider) && engine::Distance(center, collider.Position()) < kSightRange;
  });
}

void TurnToward(Object& object, Vec3 point) { TurnAlong(object, point - object.Position()); }

void TurnLevelToward(Object& object, Vec3 point) { TurnAlong(object, engine::Flat(point - object.Position())); }

}  // namespace game
