/*
 * Lets the monsters of the mine die by animation instead of as ragdolls, and keeps the level's
 * count of them. Each way out, `Vanish`, `Collapse` or removal when the hero falls underground,
 * takes one off through `LeaveCrowd`.
 */
#include "enemies/kinds/mine_monsters.h"

#include "core/audio/sound_manager.h"
#include "core/level/game_scene.h"
#include "core/level/game_scene_underground.h"
#include "enemies/kinds/enemy_projectiles.h"
#include "enemies/kinds/hunter.h"
#include "engine/navigation/agent.h"
#include "player/hero/player_body.h"

namespace game {
namespace {

using engine::Object;

/// The victim's origin is at his feet; a shot goes for the chest.
constexpr float kAimHeight = 1;

void LeaveCrowd() { RunningLevel()->MonstersOnScene(-1); }

}  // namespace

// Bound as a `Hunter` so that it matches the pair that `Hunter::WhenDisabled` removes; the call is
// virtual and still reaches the override.
void MineMonster::FollowHeroEvents(PlayerBody& body) { body.RewardWakeUp.Add<Hunter>(this, &Hunter::PlayerWakeUp); }

void MineMonster::PlayerWakeUp() {
  // This bypasses `SetDamag`, so `WhenSlain` does not run.
  if (!IsDestroy) Dead(nullptr);
}

void MineMonster::PlayerDead() {
  Hunter::PlayerDead();
  if (!GameSceneUnderground::Current()) return;
  LeaveCrowd();
  Owner().Destroy();
}

void MineMonster::Vanish() {
  LeaveCrowd();
  Hunter::Vanish();
}

void MineMonster::Collapse(Object* /*killer*/) {
  LeaveCrowd();
  SetMotion(kCollapsing);
  PlaySound(DeathSound());
}

void EnemyShooterNoRegdol::Strike() {
  if (!Reaches(kBlowSlack)) return;
  Agent->Stop();
  EnemyBullet& bullet = enemyBullet.Spawn(shootPos->Position(), shootPos->Rotation());
  // The bullet flies along its forward axis, so it is aimed before `Shoot`.
  bullet.Owner().LookAt(Target->Position() + kAimHeight * engine::kUp);
  bullet.Shoot(Damag);
}

void EnemyShooterNoRegdol::Kick() {
  // The animator keeps running after death, so a blow may still be reported then.
  if (!IsDestroy) Hunter::Kick();
}

void EnemyFighterNoRegdoll::PlayerWakeUp() {
  if (GameSceneUnderground::Current()) MineMonster::PlayerWakeUp();
}

}  // namespace game
