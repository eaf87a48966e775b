/*
 * Drives the hero's visible body from frame to frame, apart from the controller that physics
 * moves. Init cuts the body loose, so each late frame has to set it under the controller before it
 * looks for a target, turns and strikes; ranges are measured from the body's own position.
 * Animation events call the hit, mining and step methods, which act on the target or node chosen
 * last.
 */
#include "player/hero/player_body.h"

#include "base/wood/resours_object.h"
#include "core/audio/sound_collection.h"
#include "core/audio/sound_manager.h"
#include "core/game/game_c.h"
#include "core/game/state.h"
#include "core/game/states.h"
#include "enemies/kinds/enemy_part.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "player/hero/enemy_check.h"
#include "player/weapons/weapon.h"
#include "screens/battle/lose_ui.h"
#include "screens/hud/menu_ui.h"
#include "screens/tutorial/tutor.h"

namespace game {
namespace {

using engine::Clock;

constexpr float kRingHeight = 1;
constexpr float kRingTurnSpeed = 4;
constexpr float kSearchInterval = 0.3F;

/// Nearer to its target than this, the guide is in the way.
constexpr float kGuideRange = 3;

}  // namespace

void PlayerBody::Init() {
  aimBasePos = aim->LocalPosition();
  aimMover->SetPosition(aim->Position());
  Owner().Detach();
  // Taken before UpduteHp writes the boosted value into Hp; taken later, a further bonus would be
  // worked out on top of an earlier one.
  BaseHp = Hp;
  UpduteHp();
  if (CurWeapon) CurWeapon->player = this;
  aimMover->Detach();
}

void PlayerBody::WhenStarted() {
  if (radius) radius->Detach();
  Menu().loseUI->WakeUp.Add(this, &PlayerBody::WakeUpReward);
  Menu().loseUI->NoThanks.Add(this, &PlayerBody::NoThanks);
}

void PlayerBody::EachFrame() {
  if (!radius) return;
  radius->SetPosition(Position() + kRingHeight * engine::kUp);
  radius->Rotate(radius->Up(), kRingTurnSpeed * Clock::Delta());
}

void PlayerBody::EachLateFrame() {
  // The aim takes the mover's place before the mover goes on to the target's part, so it trails a
  // moving part by one frame.
  aim->SetPosition(aimMover->Position());
  if (farmMonsterRandomTarget) aimMover->SetPosition(farmMonsterRandomTarget->Position());

  if (!IsDead && !GameC::Instance->EndGame) {
    FollowController();
    findTimer += Clock::Delta();
    const bool search_due = findTimer > kSearchInterval;
    // In battle the target is chosen afresh each frame, otherwise only once the timer passes 0.3
    // seconds. The part to aim at waits for the timer in both cases.
    if (search_due || InBattle()) FindTarget();
    if (search_due) {
      FindEnemyPart();
      findTimer = 0;
    }
    RotateAndFight();
  }
  if (footprint) footprint->SetRotation(engine::kNoRotation);
  UpdateGuide();
}

void PlayerBody::FollowController() { Owner().SetPosition(player->Position() - kHoverHeight * engine::kUp); }

void PlayerBody::UpdateGuide() const {
  if (!TutorTarget()) return;
  const float away = engine::Distance(Position(), TutorTarget()->Position());
  // Hidden at 2 away and shown at 4; at exactly 3 the guide stays as it was.
  if (away != kGuideRange) Tutor::ShowGuide(away > kGuideRange);
}

void PlayerBody::WhenExited(engine::Collider& other) {
  if (farmMonster == other.Sibling<FarmMonster>()) DropTarget();
  if (ResoursObject == other.Sibling<game::ResoursObject>()) StopMining();
}

void PlayerBody::Win() {
  winer = true;
  SetPose(kRestPose);
}

void PlayerBody::SetPose(int pose) const {
  if (Animator) Animator->SetInt("StateBody", pose);
}

void PlayerBody::Hit() { CurWeapon->Bit = true; }

void PlayerBody::FinishHit() {
  CurWeapon->Bit = false;
  // The target may have been dropped since the swing began, so the shot depends on it, while Clear
  // runs either way.
  if (farmMonster) CurWeapon->Shoot();
  CurWeapon->Clear();
}

void PlayerBody::FinishHitAxe() {
  if (ResoursObject) ResoursObject->Bit(1, Position() + game::ResoursObject::kLabelOffset, Owner());
}

void PlayerBody::Mining() {
  if (ResoursObject) ResoursObject->Bit(1, Position(), Owner());
}

void PlayerBody::Lose() {
  if (winer) return;
  State::Start<LoseState>();
  player->Lose();
}

void PlayerBody::GroundStepLeft() { PlaySound(SoundCollection::StepLeft); }

void PlayerBody::GroundStepRight() { PlaySound(SoundCollection::StepRight); }

void PlayerBody::UpduteLongSword() { CurWeapon->UpduteLong(LongStage); }

}  // namespace game
