#pragma once

#include <optional>
#include <vector>

#include "enemies/kinds/hunter.h"
#include "enemies/traps/trap_type.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class Particles;
}

namespace game {

class BossBox;
class EnemyWeapon;
class FarmMonster;
class PickUpWeapon;

enum class BossSkill { Null, OneHand, Jump, Shoot, Fire, MassUpShoot };

/// Guards a train part and fights with a series of skills. A skill that lands moves the series on.
class BossBase : public Hunter {
 public:
  /// Values of the animator's "state" beyond standing and running.
  enum SkillMotion { kOneHand = 2, kJump, kShot, kVolley, kFallen };

  /// How far from him a landing hurts.
  static constexpr float kJumpRadius = 10;

  std::vector<BossSkill> series;  // At least one.
  engine::Ref<engine::Particles> fire;
  int jumpDamag = 0;
  int doorDamag = 0;
  engine::Ref<EnemyWeapon> weapon;  // None for a melee boss.
  engine::Template<PickUpWeapon> pickUpWeapon;
  engine::Template<game::BossBox> BossBox;

  void DropMoney() override { DropCoin(); }
  void JumpAttake() override;
  void Shoot() override;
  void FinishHit() override { bit = false; }

  /// The fight is lost: he leaves and can be fought again.
  void PlayerWakeUp() override;

  /// Starts the next skill.
  void Skils();

  /// Whether the gun's eye sees a friend first.
  bool TruePlayer() const;

  /// Leaves the box with the train part.
  virtual void DropQuestPart();

 protected:
  void Collapse(engine::Object* killer) override;
  void StopFire() const;
  void FinishFight() const;
  int PartIndex() const;

  int skilCount = 0;  // The next skill.

 private:
  virtual engine::LayerMask JumpLayers() const = 0;
  virtual engine::LayerMask SightLayers() const = 0;
  virtual bool HasVolley() const = 0;

  /// Whether a gunner who cannot fire stays where he is. `engaged`: a skill runs or the target is in range.
  virtual bool HoldsGround(bool engaged, bool in_sight) const = 0;

  void Run() override;
  void Fight() override;
  void FightByHand();
  void FightWithGun();
  void Strike() override;
  int DoorDamage() const override { return doorDamag; }
  std::optional<float> SpeedIn(TrapType type) const override { return SpeedWithFlatSlowdown(type); }

  bool bit = false;  // A skill runs.
};

/// Passes the animation events of a boss's model on to him.
class BossBody : public engine::Component {
 public:
  engine::Ref<FarmMonster> farmMonster;

  void Hit() const { farmMonster->Kick(); }
  void JumpAttak() const { farmMonster->JumpAttake(); }
  void Shoot() const { farmMonster->Shoot(); }
  void FinishBit() const { farmMonster->FinishHit(); }
  void MasUpShoot() const { farmMonster->MasUpShoot(); }
};

}  // namespace game
