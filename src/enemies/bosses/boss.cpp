/*
 * A boss who waits in Idle until the hero comes near and then fights as BossBase directs. His
 * shots and volleys each advance skilCount, which picks the skill that Skils starts next. His
 * collapse ends the fight at once, without counting other bosses.
 */
#include "enemies/bosses/boss.h"

#include "core/helpers/debug_output.h"
#include "enemies/bosses/boss_base.h"
#include "enemies/kinds/enemy_projectiles.h"
#include "enemies/kinds/hunter.h"
#include "engine/physics/body.h"
#include "player/character_state.h"
#include "player/hero/player.h"

namespace game {
namespace {

using engine::Object;

constexpr int kBallsPerVolley = 10;

}  // namespace

void Boss::States() {
  // Hunter's states do not run while he is idle, so distance alone wakes him.
  if (StateBot != CharacterState::Idle) return Hunter::States();
  if (engine::Distance(Position(), player->Position()) < static_cast<float>(agroDistanse))
    StateBot = CharacterState::Run;
}

void Boss::Shoot() {
  ++skilCount;
  BossBase::Shoot();
}

void Boss::FinishHit() {
  BossBase::FinishHit();
  // The fire effect started by Shoot would otherwise play on after the skill ends.
  StopFire();
}

void Boss::MasUpShoot() {
  DebugPell::Massage("StartSpawn");
  for (int i = 0; i < kBallsPerVolley; ++i) {
    const auto& ball = enemyBulletFireUp.Spawn(shootPosBulletFireUp->Position(), shootPosBulletFireUp->Rotation());
    DebugPell::Massage(fmt::format("fire ball {}", ball.Owner().Name()));
  }
  ++skilCount;
}

void Boss::DropQuestPart() {
  if (!IsDestroy) BossBase::DropQuestPart();
}

void Boss::Collapse(Object* killer) {
  BossBase::Collapse(killer);
  // The base collapse gives a one-part body only the fallen motion and no ragdoll.
  if (Parts.size() == 1) MakeSolid(Parts.front()->Owner());
  FinishFight();
}

}  // namespace game
