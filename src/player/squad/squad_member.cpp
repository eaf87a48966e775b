/*
 * Runs a squad fighter as a state machine that States steps once a frame. Run walks to the post or
 * after a target and gives way to Fight once the fighter stands still within reach; Fight falls
 * back to Run when that no longer holds. Damage that uses up curHp leads to MoveToKitchen and,
 * once a chair is reached, to Eating, until Heal brings the fighter back to Run. Fight only aims
 * and picks the motion: the blow itself falls in FinishHit.
 */
#include "player/squad/squad_member.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/food/chair.h"
#include "base/food/kitchen.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/save/records.h"
#include "core/save/sls.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "player/character_state.h"
#include "player/hero/enemy_check.h"
#include "player/hero/player.h"
#include "player/squad/camera_side.h"
#include "player/targeting.h"
#include "player/upgrade_math.h"
#include "player/weapons/weapon.h"
#include "screens/hud/hp_bar.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;

constexpr float kCorpseSeconds = 3;
constexpr float kKitchenRange = 10000;
constexpr float kHpStep = 5;
constexpr float kAspdStep = 0.1F;

}  // namespace

void SquadMember::WhenStarted() {
  Owner().Detach();
  CurWeapon->player = this;
  player = Hero();
  FiendUpdute();
}

void SquadMember::WhenEnabled() { SetShown(shadow, true); }

void SquadMember::WhenDisabled() { SetShown(shadow, false); }

const PlayerBonus& SquadMember::SavedBonus() const { return SLS::Data().Game.FriendBonus; }

// Works from baseHp, kept at creation, and not from Hp, so that repeated calls don't pile bonus
// upon bonus. It also refills curHp and replaces whatever WariorHp has added.
void SquadMember::FiendUpdute() {
  Hp = WithBonus(baseHp, SavedBonus().HpPercent);
  curHp = Hp;
  CurWeapon->curDamag = WithBonus(Damag, SavedBonus().DamagPercent);
}

// Someone already beaten only gets the flash. With 10 health left, a hit of 12 leaves -2, sets
// IsDead and sends the fighter to the kitchen; nothing clamps the value, so healing climbs from
// -2.
void SquadMember::SetDamag(int damag) {
  if (HpPanel) HpPanel->Flash();
  if (IsDead) return;

  curHp -= static_cast<float>(damag);
  ShowHealth(curHp);
  if (curHp > 0) return;
  IsDead = true;
  PlayerState = CharacterState::MoveToKitchen;
}

void SquadMember::Heal(int hp) {
  curHp += static_cast<float>(hp);
  ShowHealth(curHp);
  // Short of full health the fighter stays beaten and keeps its seat. After that the chair must be
  // freed before the reference to it is dropped, or it would stay taken for others. The agent is
  // enabled again because WalkToChair switched it off.
  if (curHp < Hp) return;

  if (chair) {
    chair->player = nullptr;
    chair->Eat = false;
  }
  chair = nullptr;
  kitchen = nullptr;
  IsDead = false;
  PlayerState = CharacterState::Run;
  Agent->SetEnabled(true);
  SetShown(burger, false);
}

void SquadMember::WariorHp() {
  Hp += kHpStep;
  curHp += kHpStep;
  ShowHealth(curHp);
}

void SquadMember::WariorAspd() {
  Aspd += kAspdStep;
  Animator->SetFloat("aspd", Aspd);
}

void SquadMember::Respawn() {
  Owner().SetPosition(BasePos->Position());
  curHp = Hp;
  SetInPlay(true);
}

void SquadMember::Dead() { SetInPlay(false); }

// Keeps IsDead, the bar, the agent and the animator in step for Respawn and Dead. It shows full or
// zero health but leaves curHp alone, which is why Respawn refills that itself.
void SquadMember::SetInPlay(bool in_play) {
  ShowHealth(in_play ? Hp : 0);
  SetShown(HpPanel, in_play);
  IsDead = !in_play;
  Agent->SetEnabled(in_play);
  Animator->SetEnabled(in_play);
  SetActive(in_play);
}

void SquadMember::StartHit() { CurWeapon->Bit = true; }

void SquadMember::FinishHit() {
  // Comes before the target check, so the swing ends even if the target has vanished in the middle
  // of it.
  SetMotion(kStanding);
  if (!Target) return;
  if (CurWeapon->WeaponType == WeaponType::MachineGun) {
    CurWeapon->Shoot();
  } else if (CurWeapon->WeaponType == WeaponType::Sword && !Target->IsDestroy) {
    Target->SetDamag(static_cast<float>(CurWeapon->Damag), &Owner(), nullptr);
  }
}

void SquadMember::States() {
  switch (PlayerState) {
    case CharacterState::Run:
      return Run();
    case CharacterState::Fight:
      return Fight();
    case CharacterState::Die:
      return Die();
    case CharacterState::MoveToKitchen:
      return MoveToKitchen();
    case CharacterState::Eating:
      return Eat();
    default:
      return;
  }
}

void SquadMember::Run() {
  bool in_reach = false;
  // Past the leash it heads home, yet picks the nearest enemy anew each frame. With a leash of 15,
  // a fighter 16 away from its post turns back and takes up the chase again once it is within 15.
  if (!Target || engine::Distance(Position(), BasePos->Position()) > habits_.leash) {
    WalkTo(BasePos->Position());
    Target = FindTarget();
  } else if (!Target->OnBattle) {
    Target = nullptr;
  } else if (!Target->IsDestroy) {
    // Within reach he fights where he stands, unless that is on the camera's side of the hero.
    in_reach = TargetInReach() && !StandsOnTheCameraSide();
    if (in_reach) {
      // Its own position as the destination brings it to a halt, and Fight starts only in a frame
      // where the velocity is zero.
      Agent->SetDestination(Position());
    } else {
      WalkTo(Target->Position());
    }
  }

  const bool moving = Agent->Velocity() != engine::kZero;
  SetMotion(moving ? kRunning : kStanding);
  if (in_reach && !moving) PlayerState = CharacterState::Fight;
}

void SquadMember::Fight() {
  if (IsDead || !Target || !Target->OnBattle || Target->IsDestroy) Target = nullptr;
  // The leash isn't tested here, so a fight goes on at any distance from the post while the target
  // stays in reach.
  if (!Target || !TargetInReach() || StandsOnTheCameraSide()) {
    PlayerState = CharacterState::Run;
    return;
  }
  if (CurWeapon->WeaponType == WeaponType::MachineGun) SetMotion(kGunAttack);
  if (CurWeapon->WeaponType == WeaponType::Sword) SetMotion(kSwordAttack);
  Agent->Stop();
  TurnLevelToward(Owner(), Target->Position());
}

// The detour is worked out from where the hero and camera are now and gives only the next point to
// walk to, so it has to be asked for again each frame. Without a hero or a main camera the way is
// straight.
void SquadMember::WalkTo(engine::Vec3 goal) {
  const std::optional<CameraSide> side = CameraSide::Of(player);
  Agent->SetDestination(side ? side->WayTo(Position(), goal, Agent->Speed()) : goal);
}

bool SquadMember::StandsOnTheCameraSide() const {
  const std::optional<CameraSide> side = CameraSide::Of(player);
  return side && side->Covers(Position());
}

bool SquadMember::TargetInReach() const { return engine::Distance(Position(), Target->Position()) < AttakeDistance; }

void SquadMember::Die() {
  SetMotion(kDying);
  Agent->SetEnabled(false);
  Owner().Destroy(kCorpseSeconds);
  // The component goes before the body does: after 0.5 s by default, or at once for the dog, while
  // the corpse stays for 3 s.
  Remove(habits_.lingers);
  SetEnabled(false);
}

// Spreads over several frames: find a kitchen, claim a chair, then walk to it. While no chair is
// free the fighter heads for WaitPoint and tries to claim one again each frame.
void SquadMember::MoveToKitchen() {
  if (!kitchen) {
    kitchen = FindKitchen();
    if (!kitchen || !habits_.seeks_chair_at_once) return;
  }
  SetMotion(kRunning);
  if (chair) return WalkToChair();
  ClaimChair();
  Agent->SetDestination(kitchen->WaitPoint->Position());
}

void SquadMember::ClaimChair() {
  const auto free = std::ranges::find_if(kitchen->chairs, [](const Ref<Chair>& seat) { return !seat->player; });
  if (free == kitchen->chairs.end()) return;
  chair = *free;
  // Reserves the seat for the whole walk, so that two beaten fighters don't make for the same one.
  chair->player = this;
}

void SquadMember::WalkToChair() {
  const Object& seat = *chair->SitPosition;
  Agent->SetDestination(seat.Position());
  if (engine::Distance(Position(), seat.Position()) >= habits_.sit_distance) return;

  Agent->SetEnabled(false);
  Owner().SetPose(seat.Position(), seat.Rotation());
  SetMotion(kSitting);
  PlayerState = CharacterState::Eating;
  chair->Eat = true;
}

// Only keeps up appearances; health comes back through Heal, which also ends this state.
void SquadMember::Eat() {
  SetShown(HpPanel, true);
  SetShown(burger, SLS::Data().Game.Food.Value() <= 0);
  SetMotion(habits_.eating);
}

FarmMonster* SquadMember::FindTarget() const {
  if (!player) return nullptr;
  return NearestOf(player->EnemyCheck->Enemys, Position(), kSightRange,
                   [](const FarmMonster& monster) { return !monster.IsDestroy; });
}

EatingPlace* SquadMember::FindKitchen() {
  Kitchen* nearest = NearestOf(RunningLevel()->Kitchens, Position(), kKitchenRange,
                               [](const Kitchen& place) { return place.IsBuild; });
  // MoveToKitchen returns on null, so it is this change of state that makes the next frame run Die
  // instead of another search.
  if (!nearest) PlayerState = CharacterState::Die;
  return nearest;
}

void SquadMember::SetMotion(Motion motion) const { ShowState(Animator, motion); }

}  // namespace game
