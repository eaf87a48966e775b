/*
 * Holds enemies that enter a tower's trigger, stretches rays to them each frame and damages them
 * once a second. WhenEntered fills Monsters up to maxReins, EachFrame aims and times the hits, and
 * leaving or losing power ends in Release, which undoes the marks that entering made. The ray at
 * index i follows Monsters[i], so the order of that list decides which ray goes where.
 */
#include "enemies/traps/arc_towers.h"

#include <cstddef>
#include <iterator>
#include <vector>

#include "core/helpers/ref_list.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "enemies/kinds/farm_monster.h"
#include "enemies/traps/trap.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"

namespace game {
namespace {

using engine::Clock;
using engine::Object;
using engine::Ref;
using engine::Vec3;

constexpr float kTickSeconds = 1;

}  // namespace

void ArcTower::WhenEntered(engine::Collider& other) {
  auto* monster = IsBuild ? other.Sibling<FarmMonster>() : nullptr;
  if (!monster || monster->IsDestroy) return;
  Prune(Monsters);
  if (std::ssize(Monsters) >= maxReins || !Enlist(Monsters, *monster)) return;
  monster->OnBattle = true;
  SetShown(monster->Electric, true);
}

void ArcTower::WhenExited(engine::Collider& other) {
  if (auto* monster = other.Sibling<FarmMonster>(); monster && Unlist(Monsters, *monster)) Release(*monster);
}

void ArcTower::Release(FarmMonster& monster) {
  monster.OnBattle = false;
  SetShown(monster.Electric, false);
}

void ArcTower::SetPowered(bool powered) {
  ContactTrap::SetPowered(powered);
  // The base has just emptied Monsters, so this draws the rays back to length 1.
  if (!powered) AimRays();
}

void ArcTower::EachFrame() {
  if (!Works()) return;
  // AimRays and Discharge follow the refs unchecked, so the list is pruned first.
  Prune(Monsters);
  AimRays();
  timeDamag += Clock::Delta();
  if (timeDamag <= kTickSeconds) return;
  timeDamag = 0;
  Discharge();
}

void ArcTower::Discharge() {
  // Over a copy, since a hit may change Monsters. The first kill ends the round: if the second of
  // three dies, the third waits for the next round.
  for (const auto& monster : std::vector(Monsters)) {
    if (monster->SetDamag(static_cast<float>(DPS), &Owner(), this)) return RemovMonster(*monster);
  }
}

void ArcTower::Aim(const std::vector<Ref<Object>>& rays) const {
  for (std::size_t i = 0; i < rays.size(); ++i) {
    Object& ray = *rays[i];
    Vec3 scale = ray.LocalScale();
    scale.z = 1;
    if (i < Monsters.size()) {
      scale.z = engine::Distance(ray.Position(), Monsters[i]->Position());
      ray.LookAt(Monsters[i]->Position());
    }
    if (scale != ray.LocalScale()) ray.SetLocalScale(scale);
  }
}

void Tesla::AimRays() const {
  // Both sides start from the same first enemy, so one enemy can have a ray from the left and one
  // from the right.
  Aim(rainsLeft);
  Aim(rainsRight);
}

void TeslaBall::WhenStarted() {
  ArcTower::WhenStarted();
  GameScene::FinishWaveAction.Add(this, &TeslaBall::FinishWave);
}

}  // namespace game
