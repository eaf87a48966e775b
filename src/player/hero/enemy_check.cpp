/*
 * Keeps the lists of enemies and resource nodes in reach up to date from the trigger's enter and
 * exit events. Entering sets a monster's OnBattle and leaving clears it. While the component is
 * enabled, the body's WakeUp empties both lists, and so does switching it off.
 */
#include "player/hero/enemy_check.h"

#include <algorithm>

#include "base/wood/resours_object.h"
#include "core/helpers/ref_list.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/physics/collider.h"
#include "player/hero/player_body.h"

namespace game {
namespace {

constexpr float kRingRange = 20;

}  // namespace

void EnemyCheck::WhenEnabled() { body->WakeUp.Add(this, &EnemyCheck::PlayerDeath); }

void EnemyCheck::WhenDisabled() {
  if (body) body->WakeUp.Remove(this, &EnemyCheck::PlayerDeath);
  // A sensor that is switched off hears of no exits; switched on, it meets everything in reach anew.
  PlayerDeath();
}

void EnemyCheck::SetRange(float range) const {
  SphereCollider->SetRadius(range);
  // The ring is scaled in proportion to the range: a range of 30 gives 30 / 20 = 1.5.
  if (DistanceShoot) DistanceShoot->SetLocalScale(range / kRingRange);
}

bool EnemyCheck::Lists(const FarmMonster& monster) const { return Contains(Enemys, monster); }

bool EnemyCheck::SeesLiveEnemy() const {
  // An entry may be null or already marked destroyed while still listed, so a list with entries
  // does not prove a live enemy.
  return std::ranges::any_of(Enemys, [](const auto& monster) { return monster && !monster->IsDestroy; });
}

void EnemyCheck::Forget(const FarmMonster& monster) { Unlist(Enemys, monster); }

void EnemyCheck::PlayerDeath() {
  Enemys.clear();
  ResoursObjects.clear();
}

void EnemyCheck::WhenEntered(engine::Collider& other) {
  if (auto* node = other.Sibling<ResoursObject>(); node && !node->IsDestroy) Enlist(ResoursObjects, *node);
  if (auto* monster = other.Sibling<FarmMonster>(); monster && !monster->IsDestroy && Enlist(Enemys, *monster)) {
    monster->OnBattle = true;
  }
}

void EnemyCheck::WhenExited(engine::Collider& other) {
  if (const auto* node = other.Sibling<ResoursObject>()) Unlist(ResoursObjects, *node);
  if (auto* monster = other.Sibling<FarmMonster>(); monster && Unlist(Enemys, *monster)) {
    monster->OnBattle = false;
    // The body must not keep as its target a monster that has left the range.
    if (body->farmMonster == monster) body->farmMonster = nullptr;
  }
}

}  // namespace game
