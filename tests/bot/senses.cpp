/*
 * Answers questions about the hero and his surroundings from the running game. Distances are
 * measured on the ground, with height flattened out of both ends, so a target above or below him
 * counts as near.
 */
#include "bot/senses.h"

#include "core/level/game_scene_underground.h"
#include "core/level/layers.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"

namespace bot {

bool InMine() { return game::GameSceneUnderground::Current() != nullptr; }

bool IsHurt() { return game::HeroBody()->CurHp < 0.6F * game::HeroBody()->Hp; }

engine::Vec3 HeroPosition() { return engine::Flat(game::Hero()->Position()); }

float DistanceTo(engine::Vec3 point) { return engine::Distance(HeroPosition(), engine::Flat(point)); }

bool CanReach(engine::Vec3 point) {
  constexpr float kFewSteps = 4;
  const engine::Path path = engine::Navigation::FindPath(HeroPosition(), point);
  // A path may end short of the point, so its last corner decides: 3 away will do, 5 will not.
  return !path.corners.empty() && engine::Length(engine::Flat(path.corners.back() - point)) < kFewSteps;
}

std::vector<game::FarmMonster*> EnemiesWithin(float distance) {
  std::vector<game::FarmMonster*> enemies;
  for (const engine::Collider* collider :
       engine::Physics::OverlapSphere(HeroPosition(), distance, game::layers::kEnemy)) {
    auto* enemy = collider->Sibling<game::FarmMonster>();
    if (enemy && !enemy->IsDestroy) enemies.push_back(enemy);
  }
  // Callers rely on this order and take the front as the nearest.
  std::ranges::stable_sort(enemies, {}, [](const game::FarmMonster* enemy) { return DistanceTo(enemy->Position()); });
  return enemies;
}

}  // namespace bot
