#pragma once

#include "engine/scene/event.h"
#include "engine/scene/template.h"
#include "player/hero/player.h"
#include "player/hero/trigger_hub.h"

namespace engine {
class Collider;
}

namespace game {

class Coin;
class EnemyPart;
class FarmMonster;
class ResoursObject;

/// The hero as the player sees him. Follows the controller, fights the nearest enemy or else mines the nearest node,
/// and holds his health. `TriggerHub` answers the places that his `Footprint` walks into.
class PlayerBody final : public Player {
 public:
  /// Values of the animator's "StateBody". The attacks and running poses follow the order of `WeaponType`.
  enum Pose { kRestPose = 0, kFirstAttackPose = 1, kGearPose = 3, kChopPose = 4, kFirstRunPose = 11, kLyingPose = 16 };

  engine::Ref<Player> player;
  engine::Ref<FarmMonster> farmMonster;  // The target.
  engine::Ref<engine::Object> aim;
  engine::Ref<engine::Object> aimMover;
  engine::Template<Coin> wood, board, money, lighter, gear;
  engine::Ref<engine::Object> radius;     // The range ring.
  engine::Ref<engine::Object> footprint;  // Kept square to the world, as the camera is.
  engine::Ref<engine::Object> axe;
  engine::Ref<engine::Object> pickAxe;
  engine::LayerMask mask;  // What the attack ray can hit.
  float CurHp = 0;

  engine::Event<> Dead;          // The final fall.
  engine::Event<> WakeUp;        // He leaves the hospital.
  engine::Event<> RewardWakeUp;  // An advert revived him; he was never dead.

  void Init();
  void FollowController();

  /// His footprint came onto a place, or left it.
  void StepOn(engine::Object& place) { hub_.Enter(place); }
  void StepOff(engine::Object& place) { hub_.Leave(place); }
  void Win() override;
  void SetWeapon(int /*type*/) override {}

  // Targeting.

  void FindTarget();
  void FindEnemyPart();
  void RotateAndFight();

  /// The node in reach, which becomes the one being mined, or null.
  game::ResoursObject* FindTree();
  engine::Ref<game::ResoursObject> MinedNode() const { return ResoursObject; }

  // Animation events.

  void Hit();
  void FinishHit() override;
  void FinishHitAxe();
  void Mining();
  void Lose();
  void GroundStepLeft();
  void GroundStepRight();
  void UpduteLongSword();
  void VeaponTrail() {}
  void VeaponTrailDeactive() {}

  // Health.

  /// A fatal hit stops time and opens the defeat screen; he is not dead until the player declines the revival.
  void SetDamag(int damag) override;
  void Heal(int hp) override;

  /// Applies the health bonus and fills the bar.
  void UpduteHp();

  /// One tick of the hospital. It may overshoot the maximum.
  void StartHeal(float hp);
  void FinishHeal();

  /// The two buttons of the defeat screen.
  void WakeUpReward();
  void NoThanks();

 private:
  void WhenStarted() override;
  void EachPhysicsStep() override {}
  void EachFrame() override;
  void EachLateFrame() override;
  void WhenExited(engine::Collider& other) override;

  void UpdateGuide() const;

  void Fight();
  void Mine(const game::ResoursObject& node);
  void Walk();
  void Hold(const engine::Object* tool) const;
  void DropTarget();
  void StopMining();
  void WeaponAttake() const;
  void MoveAnim() const;
  void AxeAttake() const { SetPose(kChopPose); }
  void GearMining() const { SetPose(kGearPose); }
  void SetPose(int pose) const;

  void Revive();
  engine::Routine ShowShield();
  void Fall();
  engine::Routine MoveToHospital();
  void LeaveHospital();

  TriggerHub hub_{*this};
  engine::Ref<EnemyPart> farmMonsterRandomTarget;
  engine::Ref<game::ResoursObject> ResoursObject;
  engine::Vec3 aimBasePos = engine::kZero;
  float findTimer = 0;
  float BaseHp = 0;
  bool winer = false;
  double shieldedUntil_ = 0;  // Game time until which nothing hurts him.
};

}  // namespace game
