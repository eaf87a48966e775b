#pragma once

#include <optional>

#include "enemies/kinds/hunter.h"
#include "enemies/traps/trap_type.h"

namespace game {

/// Chases the farmer that it is given as `Target`, and then fights like any other. It starts in `RunToFermer`.
class EnemyRunner final : public Hunter {
 public:
  EnemyRunner() : Hunter({.starts_on_hero = false}) {}

  void States() override;
  void DropMoney() override { DropCoin(); }

 private:
  int DoorDamage() const override { return 2; }
  std::optional<float> SpeedIn(TrapType type) const override { return SpeedWithFlatSlowdown(type); }
};

}  // namespace game
