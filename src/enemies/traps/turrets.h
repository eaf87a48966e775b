#pragma once

#include <vector>

#include "enemies/traps/trap.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class Collider;
class Particles;
}  // namespace engine

namespace game {

class Bullet;
class FarmMonster;

/// The trigger around a turret, which lists the enemies inside it.
class CheckEnemyTrap : public engine::Component {
 public:
  std::vector<engine::Ref<FarmMonster>> Enemys;

  bool Lists(const FarmMonster& monster) const;

 private:
  void WhenEntered(engine::Collider& other) override;
  void WhenExited(engine::Collider& other) override;
};

/// Turns its gun to the nearest enemy and fires twice a second.
class Turret : public Trap {
 public:
  engine::Ref<CheckEnemyTrap> checkEnemyTrap;
  int AttakeDistance = 0;
  int Damag = 0;
  engine::Ref<engine::Object> ShootPos;
  engine::Ref<engine::Object> gun;
  engine::Template<Bullet> bullet;

  void FindTarget();
  void RotateAndShoot();
  void WeaponAttake();

 private:
  virtual void ShowFiring(bool /*firing*/) {}
  void EachFrame() override;
  void SetDamage(int damage) override { Damag = damage; }
  void SetPowered(bool powered) override;

  engine::Ref<FarmMonster> farmMonster;
  float findTimer = 0;
  float shootTimer = 0;
};

class FireGun final : public Turret {
 public:
  engine::Ref<engine::Particles> fire;

 private:
  void ShowFiring(bool firing) override;
};

class Machine final : public Turret {
 public:
  bool tutor = false;  // The tutorial's tower, whose drop point the tutorial brings out.

 private:
  void WhenStarted() override;
  void Complete() override;
  bool ShowsOwnDropPoint() const override { return !tutor; }
};

}  // namespace game
