/*
 * Enters one shared spawner for every wave of every world, so all waves draw on the same enemy
 * template and the same interval.
 */
#include "support/game/bare_waves.h"

#include "content/templates/actors/enemies.h"
#include "enemies/spawning/enemy_spawner.h"

namespace support {

void AddSlowWaves(engine::Object& root, game::GameScene& scene, const std::vector<int>& counts) {
  auto& spawner = root.AddChild("waves").Add<game::EnemySpawner>();
  spawner.monsters = {content::WaveEnemyTemplate(content::WaveEnemy::kShambler)};
  spawner.interval = 3600;
  for (game::SpawnersPoints& world : scene.SpawnersPoints) {
    world.EnemysCount = counts;
    // One entry per count keeps the two lists the same length.
    world.EnemySpawners.assign(counts.size(), spawner);
  }
}

}  // namespace support
