#pragma once

#include <vector>

#include "base/buildings/building.h"
#include "enemies/traps/trap_type.h"

namespace game {

struct BuildigInform;
class FarmMonster;

/// A defence that works on its own while it has power. Its damage comes from the trap-upgrade screen.
class Trap : public Building {
 public:
  TrapType CurTupe = TrapType::Saw;
  game::UpduteTypeTower UpduteTypeTower = game::UpduteTypeTower::None;  // `None` keeps the damage that it was given.
  int DPS = 0;
  std::vector<engine::Ref<FarmMonster>> Monsters;  // Those that it holds.

  void RemovMonster(const FarmMonster& monster);

  /// Reads the damage anew.
  void UpduteTrap();

 protected:
  void WhenStarted() override;
  void Complete() override;
  void ShowFinished() override;
  bool Works() const { return IsBuild && !IsDestroy; }

 private:
  virtual void SetDamage(int damage) { DPS = damage; }
  virtual bool ShowsOwnDropPoint() const { return true; }
  BuildigInform& Record() const override;
  int& SavedProgress() const override { return Record().HasLog; }
};

/// A trap that holds the enemies in its own trigger.
class ContactTrap : public Trap {
 public:
  /// Forgets those that it holds, and leaves them as they are.
  void PlayerDeath() { Monsters.clear(); }

 protected:
  void WhenStarted() override;
  void Complete() override;
  void SetPowered(bool powered) override;

  /// Undoes what holding an enemy did.
  virtual void Release(FarmMonster& monster) = 0;
};

}  // namespace game
