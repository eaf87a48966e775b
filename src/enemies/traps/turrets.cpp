/*
 * Aims turrets and fires them at enemies near by. EachFrame looks for the nearest enemy about
 * three times a second, and in between RotateAndShoot keeps the gun on it and calls WeaponAttake
 * while it stays in range and on the trigger's list. CheckEnemyTrap keeps that list from its own
 * collider events. ShowFiring is the hook by which a kind shows its fire: a shot turns it on, an
 * empty search or lost power turns it off.
 */
#include "enemies/traps/turrets.h"

#include <cstddef>

#include "core/game/game_c.h"
#include "core/helpers/ref_list.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "player/targeting.h"
#include "player/weapons/bullet.h"
#include "screens/tutorial/tutor.h"
#include "screens/tutorial/tutor_step.h"

namespace game {
namespace {

using engine::Clock;

constexpr float kSearchInterval = 0.3F;
constexpr float kShotInterval = 0.5F;

/// An enemy's origin is at its feet; a shot from above goes for the chest.
constexpr float kAimHeight = 1.5F;

}  // namespace

bool CheckEnemyTrap::Lists(const FarmMonster& monster) const { return Contains(Enemys, monster); }

void CheckEnemyTrap::WhenEntered(engine::Collider& other) {
  if (auto* monster = other.Sibling<FarmMonster>(); monster && Enlist(Enemys, *monster)) monster->OnBattle = true;
}

void CheckEnemyTrap::WhenExited(engine::Collider& other) {
  if (auto* monster = other.Sibling<FarmMonster>(); monster && Unlist(Enemys, *monster)) monster->OnBattle = false;
}

void Turret::EachFrame() {
  if (!Works() || GameC::Instance->EndGame) return;
  findTimer += Clock::Delta();
  if (findTimer > kSearchInterval) {
    findTimer = 0;
    Prune(checkEnemyTrap->Enemys);
    FindTarget();
  }
  RotateAndShoot();
}

void Turret::FindTarget() {
  farmMonster = NearestEnemy(Position(), static_cast<float>(AttakeDistance));
  if (!farmMonster) ShowFiring(false);
}

void Turret::RotateAndShoot() {
  if (!farmMonster) return;
  TurnToward(*gun, farmMonster->Position() + kAimHeight * engine::kUp);
  const float distance = engine::Distance(Position(), farmMonster->Position());
  // The search is given a distance alone, so the enemy that it finds may be outside the trigger;
  // such a target is dropped here before a shot.
  if (distance >= static_cast<float>(AttakeDistance) || !checkEnemyTrap->Lists(*farmMonster)) {
    farmMonster = nullptr;
  } else if (!HeroBody()->IsDead) {
    // With the hero dead the gun still follows its target but holds its fire.
    WeaponAttake();
  }
}

void Turret::WeaponAttake() {
  shootTimer += Clock::Delta();
  if (shootTimer <= kShotInterval) return;
  // Set to zero, not reduced by the interval: with frames of 0.2 s a shot comes on every third, at
  // 0.6 s.
  shootTimer = 0;
  ShowFiring(true);
  bullet.Spawn(ShootPos->Position(), ShootPos->Rotation()).Shoot(Damag, &Owner(), false);
}

void Turret::SetPowered(bool powered) {
  ShowPower(powered);
  if (!powered) ShowFiring(false);
}

void FireGun::ShowFiring(bool firing) { SetPlaying(fire, firing); }

void Machine::WhenStarted() {
  // The base loads the saved state first, and the IsBuild test below relies on it.
  Turret::WhenStarted();
  const auto tutorial = RunningLevel()->Tutor;
  if (tutor && IsBuild && tutorial)
    SetShown(tutorial->Steps.at(static_cast<std::size_t>(TutorStep::FarmGearsTower)), true);
}

void Machine::Complete() {
  Turret::Complete();
  // Any finished machine completes this step, whether or not its tutor flag is set.
  Tutor::Complete(TutorStep::BuildTower);
}

}  // namespace game
