#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class Body;
class Collider;
}  // namespace engine

namespace game {

class PlayerBase;

/// Flies straight until it hits a fighter or a standing barrier; anything else that it touches ends it a second later.
class EnemyBullet : public engine::Component {
 public:
  int damag = 0;
  engine::Ref<engine::Body> rb;

  void Shoot(int d);

 private:
  void WhenEntered(engine::Collider& other) override;
  engine::Routine Fly();
};

/// A boss's gun.
class EnemyWeapon : public engine::Component {
 public:
  engine::Template<EnemyBullet> enemyBullet;
  engine::Ref<engine::Object> ShootPos;
  int damag = 0;
  engine::Ref<engine::Object> GunEay;  // The eye from which the boss tests his line of sight.

  void Shoot() const;
};

/// A fire ball that lands as a puddle and, for a while, burns everyone whom it has ever touched.
class EnemyBulletFireUp : public engine::Component {
 public:
  engine::Ref<engine::Body> rb;
  int power = 0;
  engine::Ref<engine::Object> ball;
  engine::Ref<engine::Object> puddle;
  int BulletDamage = 0;

 private:
  void WhenStarted() override;
  void WhenEntered(engine::Collider& other) override;
  void Land();
  engine::Routine Burn();

  std::vector<engine::Ref<PlayerBase>> players;
  bool onGround = false;
};

class EnemyRocket : public engine::Component {};

}  // namespace game
