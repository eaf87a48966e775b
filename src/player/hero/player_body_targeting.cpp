/*
 * Decides what the body does in a frame and carries it out: an enemy comes first, then the nearest
 * node in reach, and walking last. FindTarget and FindEnemyPart set the target and the part to aim
 * at, RotateAndFight acts on the target, and FindTree picks its node afresh at each call. The
 * branches also choose the tool in his hand and the pose.
 */
#include "player/hero/player_body.h"

#include "base/wood/bunch_of_gears.h"
#include "base/wood/car_gear.h"
#include "base/wood/resours_object.h"
#include "base/wood/tree.h"
#include "core/helpers/showing.h"
#include "core/save/resourses_type.h"
#include "enemies/kinds/enemy_part.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "player/hero/enemy_check.h"
#include "player/hero/footprint.h"
#include "player/targeting.h"
#include "player/weapons/weapon.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/offers.h"

namespace game {
namespace {

using engine::Clock;
using engine::Object;

/// From the outline of his body as drawn to the middle of a node: a body-length, as a player judges it beside him.
constexpr float kMiningReach = 3.5F;

/// How briskly the body takes over the controller's heading.
constexpr float kHeadingRate = 50;

}  // namespace

void PlayerBody::FindTarget() {
  farmMonster = NearestEnemy(Position(), CurWeapon->AttakeDistance);
  if (farmMonster && player->LookCam) player->LookCam->SetPosition(farmMonster->Position());
}

void PlayerBody::FindEnemyPart() {
  if (!farmMonster) {
    farmMonsterRandomTarget = nullptr;
    if (aimMover->Parent() != &Owner()) aimMover->SetParent(Owner());
    aimMover->SetLocalPosition(aimBasePos);
    return;
  }
  if (farmMonsterRandomTarget && farmMonsterRandomTarget->FarmMonster == farmMonster) return;
  const auto& parts = farmMonster->Parts;
  // Takes the first part in the list; a target without parts leaves aimMover where it is.
  farmMonsterRandomTarget = parts.empty() ? nullptr : parts.front()->Sibling<EnemyPart>();
}

void PlayerBody::RotateAndFight() {
  if (farmMonster) return Fight();
  if (const game::ResoursObject* node = FindTree()) return Mine(*node);
  // While the sensor sees a live enemy but none is targeted, he keeps his last pose and heading.
  if (!player->EnemyCheck->SeesLiveEnemy()) Walk();
}

void PlayerBody::Fight() {
  Hold(&CurWeapon->Owner());
  TurnLevelToward(Owner(), farmMonster->Position());

  const float range = CurWeapon->AttakeDistance;
  // With a range of 6, an enemy at 6 is let go and one at 5.9 kept; one that the sensor does not
  // list is let go at any distance.
  if (engine::Distance(Position(), farmMonster->Position()) >= range || !EnemyCheck->Lists(*farmMonster)) {
    farmMonsterRandomTarget = nullptr;
    return DropTarget();
  }
  const Object& muzzle = *CurWeapon->ShootPos;
  // Facing the enemy is not enough: he strikes only when a ray from the muzzle meets something in
  // the mask.
  if (engine::Physics::CastRay({muzzle.Position(), muzzle.Forward()}, range, mask, engine::FromInside::kHit)) {
    WeaponAttake();
  }
}

void PlayerBody::Mine(const game::ResoursObject& node) {
  TurnLevelToward(Owner(), node.Position());
  if (node.Sibling<Tree>()) {
    AxeAttake();
    Hold(axe.Get());
    Menu().RewardPresent->Recommend(ResoursesType::Log);
  } else if (node.Sibling<CarGear>()) {
    GearMining();
    Hold(nullptr);
    Menu().RewardPresent->Recommend(ResoursesType::Gear);
  } else if (node.Sibling<BunchOfGears>()) {
    AxeAttake();
    Hold(pickAxe.Get());
  }
}

void PlayerBody::Walk() {
  Hold(&CurWeapon->Owner());
  // At 60 frames a second the share is 50 / 60, about 0.83, so the body closes most of the gap in
  // one frame.
  Owner().SetRotation(engine::Slerp(Rotation(), player->Rotation(), kHeadingRate * Clock::Delta()));
  MoveAnim();
  if (player->Direction == engine::kZero) SetPose(kRestPose);
}

void PlayerBody::Hold(const Object* tool) const {
  for (Object* candidate : {&CurWeapon->Owner(), axe.Get(), pickAxe.Get()}) {
    // A null tool puts all three away, as Mine does for a CarGear.
    if (candidate) candidate->SetActive(candidate == tool);
  }
}

void PlayerBody::DropTarget() {
  farmMonster = nullptr;
  if (player->LookCam) player->LookCam->SetPosition(Position());
}

game::ResoursObject* PlayerBody::FindTree() {
  // Measured from his body as drawn, so that he works what a player sees within his reach, on every side of him.
  game::ResoursObject* nearest = nullptr;
  // Doubles as the limit: a node at exactly 3.5 is refused, and of two equally near the first
  // listed wins.
  float best = kMiningReach;
  for (const engine::Ref<game::ResoursObject>& reference : EnemyCheck->ResoursObjects) {
    game::ResoursObject* node = reference.Get();
    if (!node || node->IsDestroy) continue;
    const float away = Footprint::DistanceFromBody(Position(), node->Position());
    if (away < best) {
      nearest = node;
      best = away;
    }
  }
  // The old node must get its ExitMining before the reference is replaced, also when nothing is in
  // reach.
  if (ResoursObject != nearest) StopMining();
  ResoursObject = nearest;
  return nearest;
}

void PlayerBody::StopMining() {
  if (ResoursObject) ResoursObject->ExitMining();
  ResoursObject = nullptr;
}

void PlayerBody::WeaponAttake() const {
  const WeaponType type = CurWeapon->WeaponType;
  // A weapon type of value 1 gives pose 2 here and 12 in MoveAnim; the machine gun leaves the pose
  // alone.
  if (type != WeaponType::MachineGun) SetPose(kFirstAttackPose + static_cast<int>(type));
}

void PlayerBody::MoveAnim() const {
  SetShown(CurWeapon->Trail, false);
  const WeaponType type = CurWeapon->WeaponType;
  if (type != WeaponType::MachineGun) SetPose(kFirstRunPose + static_cast<int>(type));
}

}  // namespace game
