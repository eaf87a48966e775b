#include "player/hero/player_body.h"

#include <cstddef>

#include "base/buildings/player_hospital.h"
#include "core/game/game_c.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/level/game_scene_underground.h"
#include "core/save/sls.h"
#include "engine/physics/body.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "player/character_state.h"
#include "player/hero/enemy_check.h"
#include "player/upgrade_math.h"
#include "screens/battle/lose_ui.h"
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

const PlayerHospital& Hospital() {
  const auto level = RunningLevel();
  return *level->PlayerHospitals.at(static_cast<std::size_t>(level->World));
}

void ShowJoystick() { SetShown(GameC::Instance->MoveJoystick, true); }

}  // namespace

void PlayerBody::UpduteHp() {
  Hp = WithBonus(BaseHp, player->BonusStates.HpPercent);
  CurHp = Hp;
  ShowHealth(CurHp);
}

void PlayerBody::SetDamag(int damag) {
  if (IsDead) return;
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
  const bool hurt = CurHp < Hp;
  SetShown(HealParticle, hurt);
  if (!hurt) return;
  CurHp += hp;
  ShowHealth(CurHp);
}

void PlayerBody::FinishHeal() { SetShown(HealParticle, false); }

void PlayerBody::WakeUpReward() {
  const auto answer = [this](bool earned) { earned ? Revive() : NoThanks(); };
  if (!AdsHelper::Instance->OfferRewarded("resurrection", *this, answer)) NoThanks();
}

void PlayerBody::Revive() {
  player->Owner().SetPosition(Hospital().Stand->Position());
  CurHp = Hp;
  ShowHealth(CurHp);
  Menu().loseUI->Hide();
  ShowJoystick();
  RewardWakeUp.Raise();
}

void PlayerBody::NoThanks() {
  engine::Haptics::Pulse(engine::HapticPulse::kHeavy);
  if (GameSceneUnderground::Current()) {
    Fall();
    GameC::Instance->MoveToLevel();
    Menu().MineSpavnerUI->Hide();
  } else {
    RunningLevel()->FinishWave(GameScene::kLose);
    SLS::Data().Game.SpawnMonsters.Set(0);
    Fall();
    StartRoutine(MoveToHospital());
  }
  ShowJoystick();
}

void PlayerBody::Fall() {
  ShowState(Animator, kFallen);
  player->IsDead = true;
  IsDead = true;
  player->Rb->SetVelocity(engine::kZero);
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
  FollowController();
  Owner().SetRotation(player->Rotation());
  ShowState(Animator, kLying);
  SetPose(kLyingPose);
  SetShown(HealParticle, true);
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
