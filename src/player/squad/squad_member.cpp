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
#include "engine/graphics/camera.h"
#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "player/character_state.h"
#include "player/hero/enemy_check.h"
#include "player/hero/player.h"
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

/// The ground before the hero as the camera sees him: whoever stands there is drawn over his feet and legs. From his
/// feet towards the camera, a little way behind them, and to either side, for a fighter with his gun.
constexpr float kBeforeDepth = 4.6F;
constexpr float kBeforeBehind = 0.5F;
constexpr float kBeforeHalfWidth = 3.2F;
/// How far outside it a fighter walks round it.
constexpr float kRoundMargin = 0.6F;
constexpr float kBeside = kBeforeHalfWidth + kRoundMargin;
constexpr float kSlowestGain = 0.5F;

/// Ground points in the hero's terms: how far towards the camera (`along`) and to its right (`side`).
class BeforeTheHero {
 public:
  BeforeTheHero(const Player& hero, const engine::Camera& camera) : hero_(hero.Position()) {
    const engine::Vec3 look = engine::Flat(camera.Owner().Forward());
    toward_ = engine::Length(look) > 0 ? -look / engine::Length(look) : engine::kRight;
    across_ = {toward_.z, 0, -toward_.x};
    if (hero.Rb) moving_ = Local(hero_ + hero.Rb->Velocity());
  }

  /// A point to walk to next, at `speed`, on the way to `goal`, that keeps off the ground before him.
  engine::Vec3 WayTo(engine::Vec3 from, engine::Vec3 goal, float speed) const {
    const engine::Vec2 start = Local(from);
    if (Inside(start)) return World(WayOut(start, speed), goal.y);
    engine::Vec2 end = Local(goal);
    // Where he would stand before him, he stands beside him instead, on the side he comes from.
    if (Inside(end)) end.y = std::copysign(kBeside, start.y);
    if (!Crosses(start, end)) return World(end, goal.y);
    if (std::abs(start.y) < kBeforeHalfWidth) {
      // In line with him, before or behind: step aside first.
      const float side = std::abs(end.y) >= kBeforeHalfWidth ? end.y : start.y;
      return World({start.x, std::copysign(kBeside, side)}, goal.y);
    }
    // Beside him: along his side to the corner past him, or round behind him to the other side.
    const float along = end.x >= kBeforeDepth ? kBeforeDepth + kRoundMargin : -kBeforeBehind - kRoundMargin;
    return World({along, std::copysign(kBeside, start.y)}, goal.y);
  }

  bool Covers(engine::Vec3 point) const { return Inside(Local(point)); }

 private:
  static bool Inside(engine::Vec2 point) {
    return point.x > -kBeforeBehind && point.x < kBeforeDepth && std::abs(point.y) < kBeforeHalfWidth;
  }

  /// Whether the straight way between them passes over the ground before him.
  static bool Crosses(engine::Vec2 start, engine::Vec2 end) {
    float enter = 0;
    float leave = 1;
    const engine::Vec2 run = end - start;
    const engine::Vec2 low{-kBeforeBehind, -kBeforeHalfWidth};
    const engine::Vec2 high{kBeforeDepth, kBeforeHalfWidth};
    for (int axis = 0; axis < 2; ++axis) {
      if (std::abs(run[axis]) < 1e-6F) {
        if (start[axis] <= low[axis] || start[axis] >= high[axis]) return false;
        continue;
      }
      float near = (low[axis] - start[axis]) / run[axis];
      float far = (high[axis] - start[axis]) / run[axis];
      if (near > far) std::swap(near, far);
      enter = std::max(enter, near);
      leave = std::min(leave, far);
    }
    return enter < leave;
  }

  engine::Vec2 Local(engine::Vec3 point) const {
    const engine::Vec3 offset = engine::Flat(point - hero_);
    return {glm::dot(offset, toward_), glm::dot(offset, across_)};
  }

  engine::Vec3 World(engine::Vec2 local, float height) const {
    const engine::Vec3 point = hero_ + toward_ * local.x + across_ * local.y;
    return {point.x, height, point.z};
  }

  /// The quickest way off the ground before him, which moves with him: towards the camera or out to the side he
  /// is on, never across in front of him.
  engine::Vec2 WayOut(engine::Vec2 start, float speed) const {
    const float side = start.y < 0 ? -1.0F : 1.0F;
    const float ahead = (kBeforeDepth + kRoundMargin - start.x) / std::max(speed - moving_.x, kSlowestGain);
    const float aside = (kBeside - std::abs(start.y)) / std::max(speed - side * moving_.y, kSlowestGain);
    return ahead < aside ? engine::Vec2(kBeforeDepth + kRoundMargin, start.y) : engine::Vec2(start.x, side * kBeside);
  }

  engine::Vec3 hero_;
  engine::Vec3 toward_;
  engine::Vec3 across_;
  engine::Vec2 moving_{0};
};

std::optional<BeforeTheHero> BeforeOf(const Ref<Player>& player) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || !player) return std::nullopt;
  return BeforeTheHero(*player, *camera);
}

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

void SquadMember::FiendUpdute() {
  Hp = WithBonus(baseHp, SavedBonus().HpPercent);
  curHp = Hp;
  CurWeapon->curDamag = WithBonus(Damag, SavedBonus().DamagPercent);
}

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
  if (!Target || engine::Distance(Position(), BasePos->Position()) > habits_.leash) {
    WalkTo(BasePos->Position());
    Target = FindTarget();
  } else if (!Target->OnBattle) {
    Target = nullptr;
  } else if (!Target->IsDestroy) {
    // Within reach he fights where he stands, unless that is before the hero.
    in_reach = TargetInReach() && !StandsBeforeTheHero();
    if (in_reach) {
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
  if (!Target || !TargetInReach() || StandsBeforeTheHero()) {
    PlayerState = CharacterState::Run;
    return;
  }
  if (CurWeapon->WeaponType == WeaponType::MachineGun) SetMotion(kGunAttack);
  if (CurWeapon->WeaponType == WeaponType::Sword) SetMotion(kSwordAttack);
  Agent->Stop();
  TurnLevelToward(Owner(), Target->Position());
}

void SquadMember::WalkTo(engine::Vec3 goal) {
  const std::optional<BeforeTheHero> before = BeforeOf(player);
  Agent->SetDestination(before ? before->WayTo(Position(), goal, Agent->Speed()) : goal);
}

bool SquadMember::StandsBeforeTheHero() const {
  const std::optional<BeforeTheHero> before = BeforeOf(player);
  return before && before->Covers(Position());
}

bool SquadMember::TargetInReach() const { return engine::Distance(Position(), Target->Position()) < AttakeDistance; }

void SquadMember::Die() {
  SetMotion(kDying);
  Agent->SetEnabled(false);
  Owner().Destroy(kCorpseSeconds);
  Remove(habits_.lingers);
  SetEnabled(false);
}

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
  if (!nearest) PlayerState = CharacterState::Die;
  return nearest;
}

void SquadMember::SetMotion(Motion motion) const { ShowState(Animator, motion); }

}  // namespace game
