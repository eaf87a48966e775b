#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Body;
class Collider;
}  // namespace engine

namespace game {

class EnemyPart;
class FarmMonster;

/// Flies straight and is spent on the first live enemy that it touches. Its template limits its life.
class Bullet : public engine::Component {
 public:
  int damag = 0;
  engine::Ref<engine::Object> player;  // The shooter.
  engine::Ref<engine::Body> rb;

  /// `pl` says that the hero fired it.
  virtual void Shoot(int d, engine::Object* p, bool pl);

 private:
  void WhenEntered(engine::Collider& other) override;
  virtual void Strike(EnemyPart& part);
  engine::Routine Fly();

  bool shoot = false;  // Spent.
};

enum class SpecialType { frozen, fire };

/// A short burst that hits every enemy in its way once and sets it burning or freezing.
class BulletSplash final : public Bullet {
 public:
  game::SpecialType SpecialType = game::SpecialType::frozen;

  void Shoot(int d, engine::Object* p, bool pl) override;

 private:
  void Strike(EnemyPart& part) override;

  std::vector<engine::Ref<FarmMonster>> monsters;
};

}  // namespace game
