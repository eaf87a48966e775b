#pragma once

#include <optional>

#include "enemies/kinds/hunter.h"
#include "enemies/traps/trap_type.h"

namespace game {

class Cow;
class Trap;

/// Guards a captive, on a leash around the place where it starts.
class EnemySecurity final : public Hunter {
 public:
  engine::Ref<Cow> securityTarget;
  int agroDistance = 0;  // It turns back 5 short of this.

  EnemySecurity() : Hunter({.starts_on_hero = false, .heeds_doors = false}) {}

  /// True only for the hit that kills.
  bool SetDamag(float damag, engine::Object* killer, game::Trap* trap) override;
  void Dead(engine::Object* killer) override;
  void DropMoney() override { DropCoin(); }
  void FindTarget() override;

 private:
  void WhenStarted() override;
  void Run() override;
  std::optional<float> SpeedIn(TrapType type) const override { return SpeedWithFlatSlowdown(type); }

  engine::Vec3 startPos = engine::kZero;
};

}  // namespace game
