/*
 * Carries the hero from a wound to his recovery. A fatal hit normally stops the clock and opens
 * the defeat screen, whose answers lead either to Revive, which puts him by the hospital bed with
 * full health, or to NoThanks, which lets him fall. Outside the mine, MoveToHospital then lays him
 * down, refills his health over time and ends in LeaveHospital. IsDead is set on controller and
 * body together, and meanwhile EachLateFrame neither moves the body nor fights.
 */
#include "player/hero/player_body.h"

#include <cstddef>

#include "base/buildings/player_hospital.h"
#include "core/game/game_c.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/level/game_scene_underground.h"
#include "core/level/layers.h"
#include "core/save/sls.h"
#include "enemies/kinds/hunter.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "player/character_state.h"
#include "player/hero/enemy_check.h"
#include "player/upgrade_math.h"
#include "screens/battle/lose_ui.h"
#include "screens/battle/loss_notice.h"
#include "screens/battle/wave_count.h"
#include "screens/hud/menu_ui.h"
#include "screens/travel/mine_spavner_ui.h"
#include "services/adverts/ads_helper.h"

namespace game {
namespace {

using engine::Clock;
using engine::Routine;

/// How long he lies where he fell.
constexpr float kCarrySeconds = 2;
constexpr float kRecoveryPerSecond = 90;

/// After a revival, nothing hurts him for a while, and those around the bed stand frozen meanwhile: long enough to
/// put a thumb down and get clear of the crowd that felled him.
constexpr float kReviveGraceSeconds = 3;
constexpr float kReviveClearing = 12;

const PlayerHospital& Hospital() {
  const auto level = RunningLevel();
  return *level->PlayerHospitals.at(static_cast<std::size_t>(level->World));
}

void ShowJoystick() { SetShown(GameC::Instance->MoveJoystick, true); }

}  // namespace

void PlayerBody::UpduteHp() {
  // Starts from BaseHp and not from Hp, so calling it again does not stack the bonus.
  Hp = WithBonus(BaseHp, player->BonusStates.HpPercent);
  CurHp = Hp;
  ShowHealth(CurHp);
}

void PlayerBody::SetDamag(int damag) {
  if (IsDead || Clock::Now() < shieldedUntil_) return;
  engine::Haptics::Pulse(engine::HapticPulse::kMedium);
  CurHp -= static_cast<float>(damag);
  if (CurHp > 0) return ShowHealth(CurHp);

  // Only the mine has a scripted defeat for the opening phase.
  auto* mine = GameSceneUnderground::Current();
  if (mine && !SLS::Data().Game.FireFance[0].IsBuild) return mine->PlayerAnimation();
  Clock::SetScale(0);
  Menu().loseUI->Show();
}

void PlayerBody::Heal(int hp) {
  CurHp += static_cast<float>(hp);
  if (CurHp >= Hp) PlayerState = CharacterState::Run;
  ShowHealth(CurHp);
}

void PlayerBody::StartHeal(float hp) {
  // Judged before the tick is added, so the particles stay on through the tick that fills him: 95
  // of 100 plus 10 gives 105, and the next call switches them off.
  const bool hurt = CurHp < Hp;
  SetShown(HealParticle, hurt);
  if (!hurt) return;
  CurHp += hp;
  ShowHealth(CurHp);
}

void PlayerBody::FinishHeal() { SetShown(HealParticle, false); }

void PlayerBody::WakeUpReward() {
  const auto answer = [this](bool earned) { earned ? Revive() : NoThanks(); };
  // An offer that cannot be made counts as a refusal, so the defeat screen is not left without an
  // outcome.
  if (!AdsHelper::Instance->OfferRewarded("resurrection", *this, answer)) NoThanks();
}

void PlayerBody::Revive() {
  const engine::Vec3 bedside = Hospital().Stand->Position();
  // Only the controller is moved here; the body catches up in its next late frame, since IsDead
  // was not set.
  player->Owner().SetPosition(bedside);
  CurHp = Hp;
  ShowHealth(CurHp);
  Menu().loseUI->Hide();
  ShowJoystick();
  RewardWakeUp.Raise();
  shieldedUntil_ = Clock::Now() + kReviveGraceSeconds;
  StartRoutine(ShowShield());
  for (const engine::Collider* collider : engine::Physics::OverlapSphere(bedside, kReviveClearing, layers::kEnemy)) {
    if (auto* enemy = collider->Sibling<Hunter>()) enemy->Daze(kReviveGraceSeconds);
  }
}

Routine PlayerBody::ShowShield() {
  SetShown(HealParticle, true);
  co_await engine::Seconds{kReviveGraceSeconds};
  SetShown(HealParticle, false);
}

void PlayerBody::NoThanks() {
  engine::Haptics::Pulse(engine::HapticPulse::kHeavy);
  // Read before the wave is finished, for the notice at the end. In the mine it is false without
  // asking the running level.
  const bool boss_fight = !GameSceneUnderground::Current() && RunningLevel()->Boss;
  if (GameSceneUnderground::Current()) {
    Fall();
    GameC::Instance->MoveToLevel();
    Menu().MineSpavnerUI->Hide();
  } else {
    RunningLevel()->FinishWave(GameScene::kLose);
    SLS::Data().Game.SpawnMonsters.Set(0);
    Menu().WaveCount->SetActive(false);
    Fall();
    StartRoutine(MoveToHospital());
  }
  Menu().LossNotice->Tell(boss_fight);
  ShowJoystick();
}

void PlayerBody::Fall() {
  ShowState(Animator, kFallen);
  player->IsDead = true;
  IsDead = true;
  player->Rb->SetVelocity(engine::kZero);
  // EachLateFrame does no searching for a dead hero, so the target and the node must be let go
  // here.
  DropTarget();
  StopMining();
  ShowHealth(0);
  Dead.Raise();
  Menu().loseUI->Hide();
  Clock::SetScale(1);
}

Routine PlayerBody::MoveToHospital() {
  EnemyCheck->SetActive(false);
  co_await engine::Seconds{kCarrySeconds};

  player->Rb->SetKinematic(true);
  player->Owner().SetPose(Hospital().Lie->Position(), Hospital().Lie->Rotation());
  // Called by hand, because EachLateFrame does not do it while he is dead.
  FollowController();
  Owner().SetRotation(player->Rotation());
  ShowState(Animator, kLying);
  SetPose(kLyingPose);
  SetShown(HealParticle, true);
  // CurHp starts from what the fatal hit left, which can be below zero: from -30 to 150 at 90 a
  // second takes 2 seconds. The last step can end slightly above Hp.
  while (CurHp < Hp) {
    CurHp += kRecoveryPerSecond * Clock::Delta();
    ShowHealth(CurHp);
    co_await engine::NextFrame{};
  }
  LeaveHospital();
}

void PlayerBody::LeaveHospital() {
  SetShown(HealParticle, false);
  player->Rb->SetKinematic(false);
  player->IsDead = false;
  IsDead = false;
  player->Owner().SetPosition(Hospital().Stand->Position());
  ShowState(Animator, kStanding);
  SetPose(kRestPose);
  EnemyCheck->SetActive(true);
  GameC::Instance->OnBattle = false;
  ShowJoystick();
  RequestInterstitial("lose");
  WakeUp.Raise();
}

}  // namespace game
