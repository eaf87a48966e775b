#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class CapsuleCollider;
class Collider;
}  // namespace engine

namespace game {

class FarmMonster;
class PlayerBody;
class ResoursObject;

/// The hero's sensor: a trigger as wide as his weapon's range that lists the enemies and nodes in reach.
class EnemyCheck : public engine::Component {
 public:
  std::vector<engine::Ref<FarmMonster>> Enemys;
  std::vector<engine::Ref<ResoursObject>> ResoursObjects;
  engine::Ref<engine::Object> DistanceShoot;  // The range ring: at scale 1 it shows a range of 20.
  engine::Ref<PlayerBody> body;
  engine::Ref<engine::CapsuleCollider> SphereCollider;

  void SetRange(float range) const;
  bool Lists(const FarmMonster& monster) const;
  bool SeesLiveEnemy() const;
  void Forget(const FarmMonster& monster);

  /// Empties both lists.
  void PlayerDeath();

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenEntered(engine::Collider& other) override;
  void WhenExited(engine::Collider& other) override;
};

}  // namespace game
