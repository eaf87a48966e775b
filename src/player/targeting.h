#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace game {

class FarmMonster;

/// Fighters ignore whatever is this far away or farther.
inline constexpr float kSightRange = 100;

/// The candidate that passes `accept` and is nearest to `point`, strictly within `range`, or null. The first of equals
/// wins, and references that are gone are skipped.
template <class T, class Predicate>
T* NearestOf(const std::vector<engine::Ref<T>>& candidates, engine::Vec3 point, float range, Predicate accept) {
  T* nearest = nullptr;
  for (const engine::Ref<T>& reference : candidates) {
    T* candidate = reference.Get();
    if (!candidate) continue;
    const float distance = engine::Distance(point, candidate->Position());
    if (distance < range && accept(*candidate)) {
      nearest = candidate;
      range = distance;
    }
  }
  return nearest;
}

/// The nearest live enemy that a sphere touches, or null.
FarmMonster* NearestEnemy(engine::Vec3 center, float radius);

/// Whether NearestEnemy would find one, without looking for the nearest.
bool EnemyWithin(engine::Vec3 center, float radius);

/// One frame's worth of turning toward a point, at the rate that all fighters share.
void TurnToward(engine::Object& object, engine::Vec3 point);

/// As `TurnToward`, but stays upright.
void TurnLevelToward(engine::Object& object, engine::Vec3 point);

}  // namespace game
