/*
 * Turns the "waves" asset into spawners for both worlds. Loading checks the data and throws a
 * JsonError on a bad wave or an empty world; after that, each wave becomes one spawner, entered in
 * its world's table along with its count.
 */
#include "content/levels/waves.h"

#include <map>

#include "content/templates/actors/enemies.h"
#include "core/level/game_scene.h"
#include "enemies/spawning/enemy_spawner.h"
#include "engine/platform/assets.h"

namespace content {
namespace {

// The match is exact, so a capital letter is enough to make it throw.
WaveEnemy EnemyNamed(const std::string& name) {
  static const std::map<std::string, WaveEnemy> kNames{
      {"shambler", WaveEnemy::kShambler}, {"sprinter", WaveEnemy::kSprinter},     {"brute", WaveEnemy::kBrute},
      {"imp", WaveEnemy::kImp},           {"ironclad", WaveEnemy::kIronclad},     {"scarecrow", WaveEnemy::kScarecrow},
      {"outlaw", WaveEnemy::kOutlaw},     {"juggernaut", WaveEnemy::kJuggernaut}, {"carrier", WaveEnemy::kCarrier}};
  const auto found = kNames.find(name);
  if (found == kNames.end())
    throw engine::JsonError("expected the name of an enemy in \"enemies\", not \"" + name + "\"");
  return found->second;
}

struct Wave {
  int count = 0;
  float seconds = 0;  // Over which they are sent.
  // Both chances must hold a value from the start, since Describe dereferences them to read into.
  Toughness toughness{.dynamite_chance = 0, .diamond_chance = 0};
  std::vector<WaveEnemy> enemies;  // Each is drawn with the same chance.

  void Describe(engine::JsonFields& field) {
    std::vector<std::string> names;
    field("count", count);
    field("seconds", seconds);
    field("health", toughness.health);
    field("damage", toughness.damage);
    field("coins", toughness.coins);
    field("dynamite", *toughness.dynamite_chance);
    field("diamonds", *toughness.diamond_chance);
    field("enemies", names);
    // A count of at least 1 also keeps AddWaves from dividing by zero.
    if (count < 1 || names.empty()) throw engine::JsonError("expected a \"count\" and \"enemies\" in every wave");
    // A repeated name is kept and weighs more: "imp", "imp", "brute" gives imps two times in
    // three.
    for (const std::string& name : names) enemies.push_back(EnemyNamed(name));
  }
};

struct Campaign {
  std::array<std::vector<Wave>, 2> worlds;

  void Describe(engine::JsonFields& field) {
    field("first_world", worlds[0]);
    field("second_world", worlds[1]);
    if (worlds[0].empty() || worlds[1].empty()) throw engine::JsonError("expected a wave in each world");
  }
};

}  // namespace

void AddWaves(Object& parent, game::GameScene& scene) {
  // Loaded before anything is added, so a bad asset leaves the parent and the scene untouched.
  const auto campaign = engine::LoadAsset<Campaign>("waves");
  Object& holder = parent.AddChild("waves");
  scene.SpawnersPoints.resize(campaign.worlds.size());
  for (std::size_t world = 0; world < campaign.worlds.size(); ++world) {
    game::SpawnersPoints& table = scene.SpawnersPoints[world];
    for (const Wave& wave : campaign.worlds[world]) {
      auto& spawner = holder.Add<game::EnemySpawner>();
      // 10 enemies over 30 seconds come 3 seconds apart.
      spawner.interval = wave.seconds / static_cast<float>(wave.count);
      for (const WaveEnemy kind : wave.enemies) spawner.monsters.push_back(WaveEnemyTemplate(kind, wave.toughness));
      // The two lists run in step: entry i of each belongs to wave i, so both must grow together.
      table.EnemySpawners.emplace_back(spawner);
      table.EnemysCount.push_back(wave.count);
    }
  }
}

}  // namespace content
