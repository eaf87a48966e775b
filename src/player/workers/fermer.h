#pragma once

#include <vector>

#include "player/player_base.h"

namespace engine {
class Agent;
class Body;
class Collider;
}  // namespace engine

namespace game {

class FermerHouse;

/// A farmer on the run to a hotel. Any hit kills him.
class Fermer final : public PlayerBase {
 public:
  engine::Ref<engine::Agent> agent;
  engine::Ref<FermerHouse> fermerHouse;
  std::vector<engine::Ref<engine::Body>> parts;  // His limbs, each with a collider on its object.
  float curHp = 0;

  void SetDamag(int damag) override;
  void Heal(int hp) override;
  void MoveNewTarget(const engine::Object& t);

  /// The nearest hotel of this world with room, or else the level's first; null in a level without any.
  FermerHouse* FindHouse() const;

 private:
  void WhenStarted() override;
  void WhenEntered(engine::Collider& other) override;
  void WhenDisabled() override;
};

}  // namespace game
