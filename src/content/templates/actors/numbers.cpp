/*
 * Reads the balance tables of enemies and friends from JSON and hands them out. Each `Describe`
 * ties keys to fields, and the tables call on those of their entries. The tables belong to a
 * system of the current engine, so a reference to them must not be kept beyond that engine.
 */
#include "content/templates/actors/numbers.h"

#include "engine/platform/assets.h"
#include "engine/scene/engine.h"

namespace content {
namespace {

/// A trap takes 4 off an enemy's speed.
constexpr float kSlowestEnemy = 5;

// Loading happens as the members are initialised. Asking for either table therefore reads both,
// and an error in one file also stops the other.
struct Tables : engine::System {
  EnemyTable enemies = engine::LoadAsset<EnemyTable>("enemies");
  FriendTable friends = engine::LoadAsset<FriendTable>("friends");
};

void CheckEnemy(int health, float speed) {
  if (health < 1 || speed < kSlowestEnemy) throw engine::JsonError("expected some health and a speed of at least 5");
}

}  // namespace

void EnemyNumbers::Describe(engine::JsonFields& field) {
  field("health", health);
  field("damage", damage);
  field("speed", speed);
  field("coins", coins);
  field("dynamite_chance", dynamite_chance);
  field("diamond_chance", diamond_chance);
  // Has to follow the reads: until then health and speed are 0, which the check refuses.
  CheckEnemy(health, speed);
}

void NestNumbers::Describe(engine::JsonFields& field) {
  field("health", health);
  field("interval", interval);
  field("dynamite", dynamite);
}

void BossNumbers::Describe(engine::JsonFields& field) {
  field("health", health);
  field("speed", speed);
  field("blow", blow);
  field("jump", jump);
  field("shot", shot);
  field("burn", burn);
  CheckEnemy(health, speed);
}

void EnemyTable::Describe(engine::JsonFields& field) {
  field("shambler", shambler);
  field("sprinter", sprinter);
  field("brute", brute);
  field("imp", imp);
  field("ironclad", ironclad);
  field("scarecrow", scarecrow);
  field("outlaw", outlaw);
  field("juggernaut", juggernaut);
  field("carrier", carrier);
  field("chaser", chaser);
  field("guard", guard);
  field("rat", rat);
  field("spitter", spitter);
  field("nest", nest);
  field("bosses", bosses);
}

void FighterNumbers::Describe(engine::JsonFields& field) {
  field("health", health);
  field("speed", speed);
  // An entry without this key keeps the 0 from the declaration.
  field.Optional("damage", damage);
}

void FriendTable::Describe(engine::JsonFields& field) {
  field("hero", hero);
  field("swordsman", swordsman);
  field("shooter", shooter);
  field("dog", dog);
  field("worker_speed", worker_speed);
  field("farmer_speed", farmer_speed);
}

const EnemyTable& Enemies() { return engine::Engine::Current().Use<Tables>().enemies; }

const FriendTable& Friends() { return engine::Engine::Current().Use<Tables>().friends; }

}  // namespace content
