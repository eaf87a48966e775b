#pragma once

#include "enemies/traps/trap.h"

namespace engine {
class ClipPlayer;
class Collider;
}  // namespace engine

namespace game {

class FarmMonster;

/// Hurts every enemy whose hit boxes touch it, at once and then every second.
class FloorTrap : public ContactTrap {
 private:
  virtual bool Electrifies() const { return false; }
  void WhenEntered(engine::Collider& other) override;
  void WhenExited(engine::Collider& other) override;
  void Release(FarmMonster& monster) override;
  engine::Routine Damag();
  void HitAll();

  engine::RoutineHandle SetDamagMonster;
};

class ElectricGround final : public FloorTrap {
 private:
  bool Electrifies() const override { return true; }
};

class Shreder final : public FloorTrap {
 public:
  engine::Ref<engine::ClipPlayer> animation;

 private:
  void ShowFinished() override;
  void SetPowered(bool powered) override;
};

}  // namespace game
