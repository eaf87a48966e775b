/*
 * Relays hits and animation events to the enemy they belong to; hits stop reaching it once it is
 * dead.
 */
#include "enemies/kinds/enemy_part.h"

#include "enemies/kinds/farm_monster.h"

namespace game {

using engine::Object;

void EnemyPart::SetDamag(int d, Object* p, Object* /*b*/) {
  // The null tells the enemy that no trap caused this hit.
  if (auto* monster = LiveOwner()) monster->SetDamag(static_cast<float>(d), p, nullptr);
  ++count;
}

game::FarmMonster* EnemyPart::LiveOwner() const {
  return FarmMonster && !FarmMonster->IsDestroy ? FarmMonster.Get() : nullptr;
}

void EnemyBody::Hit() const {
  if (farmMonster) farmMonster->Kick();
}

void EnemyBody::JumpHit() const {
  if (farmMonster) farmMonster->JumpAttake();
}

}  // namespace game
