#pragma once

#include <array>

#include "content/templates/actors/bosses.h"
#include "engine/platform/json.h"

namespace content {

struct EnemyNumbers {
  int health = 0;
  int damage = 0;
  float speed = 0;
  int coins = 0;
  int dynamite_chance = 0;  // Percent.
  int diamond_chance = 0;

  void Describe(engine::JsonFields& field);
};

struct NestNumbers {
  int health = 0;
  float interval = 0;  // Seconds between two of its brood.
  int dynamite = 0;

  void Describe(engine::JsonFields& field);
};

/// With the damage of each skill; `burn` is that of one second after touching a fire ball.
struct BossNumbers {
  int health = 0;
  float speed = 0;
  int blow = 0;
  int jump = 0;
  int shot = 0;
  int burn = 0;

  void Describe(engine::JsonFields& field);
};

/// `assets/enemies.json`.
struct EnemyTable {
  EnemyNumbers shambler, sprinter, brute, imp, ironclad, scarecrow, outlaw, juggernaut, carrier;
  EnemyNumbers chaser, guard, rat, spitter;
  NestNumbers nest;
  std::array<BossNumbers, kBossCount> bosses;

  void Describe(engine::JsonFields& field);
};

struct FighterNumbers {
  float health = 0;
  float speed = 0;
  int damage = 0;  // The hero's comes from his weapon.

  void Describe(engine::JsonFields& field);
};

/// `assets/friends.json`.
struct FriendTable {
  FighterNumbers hero, swordsman, shooter, dog;
  float worker_speed = 0;
  float farmer_speed = 0;

  void Describe(engine::JsonFields& field);
};

/// Both are read once for each engine.
const EnemyTable& Enemies();
const FriendTable& Friends();

}  // namespace content
