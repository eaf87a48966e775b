#pragma once

#include "base/buildings/building.h"

namespace engine {
class Collider;
}

namespace game {

class PlayerBody;

/// Heals the hero who stands in it, twice as fast once built, and takes him in after a lost fight.
class PlayerHospital final : public Building {
 public:
  int hps = 15;
  engine::Ref<engine::Object> Lie;
  engine::Ref<engine::Object> Stand;

  /// He stands in it and it heals him: he walked in outside a fight, and has not left since.
  bool IsHealing() const { return heal.IsRunning(); }

 private:
  void WhenStarted() override;
  void WhenEntered(engine::Collider& other) override;
  void WhenExited(engine::Collider& other) override;
  void Complete() override;
  engine::Routine Heal(engine::Ref<PlayerBody> body);

  engine::RoutineHandle heal;
};

}  // namespace game
