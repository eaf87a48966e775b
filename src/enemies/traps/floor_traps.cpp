/*
 * Damages the enemies on a built floor trap on a shared one-second beat. The first to enter starts
 * the Damag routine, which lives as long as Monsters has entries; later arrivals join the running
 * beat, and an entry after it has ended starts a new one. Leaving goes through Release, which
 * takes off the electric effect, if the trap has one, and tells the monster that it is out.
 */
#include "enemies/traps/floor_traps.h"

#include <vector>

#include "core/helpers/ref_list.h"
#include "core/helpers/showing.h"
#include "enemies/kinds/enemy_part.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"

namespace game {
namespace {

using engine::Clock;
using engine::Routine;

constexpr float kTickSeconds = 1;

FarmMonster* LiveEnemyOf(const engine::Collider& collider) {
  const auto* part = collider.Sibling<EnemyPart>();
  return part ? part->LiveOwner() : nullptr;
}

}  // namespace

void FloorTrap::WhenEntered(engine::Collider& other) {
  FarmMonster* monster = IsBuild ? LiveEnemyOf(other) : nullptr;
  if (!monster) return;
  if (Enlist(Monsters, *monster) && Electrifies()) SetShown(monster->Electric, true);
  if (!SetDamagMonster.IsRunning()) SetDamagMonster = StartRoutine(Damag());
}

void FloorTrap::WhenExited(engine::Collider& other) {
  if (FarmMonster* monster = LiveEnemyOf(other); monster && Unlist(Monsters, *monster)) Release(*monster);
}

void FloorTrap::Release(FarmMonster& monster) {
  if (Electrifies()) SetShown(monster.Electric, false);
  monster.ExitTrap(*this);
}

Routine FloorTrap::Damag() {
  // Starting at the full second makes the first pass hit without a wait.
  for (float timer = kTickSeconds; !Monsters.empty();) {
    timer += Clock::Delta();
    if (timer > kTickSeconds) {
      timer = 0;
      HitAll();
    }
    co_await engine::NextFrame{};
  }
}

void FloorTrap::HitAll() {
  // Over a copy, because the dying take themselves off the list.
  for (const auto& monster : std::vector(Monsters)) {
    // An earlier hit in this round may have ended a later entry of the copy.
    if (monster && !monster->IsDestroy) monster->SetDamag(static_cast<float>(DPS), &Owner(), this);
  }
  // Damag stops when the list is empty, so a dead entry left here would keep it running.
  std::erase_if(Monsters, [](const auto& monster) { return !monster || monster->IsDestroy; });
}

void Shreder::ShowFinished() {
  FloorTrap::ShowFinished();
  SetPlaying(animation, !IsDestroy);
}

void Shreder::SetPowered(bool powered) {
  SetPlaying(animation, powered);
  FloorTrap::SetPowered(powered);
}

}  // namespace game
