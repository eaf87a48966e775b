#pragma once

#include <string_view>
#include <vector>

#include "base/buildings/building.h"

namespace game {

struct BuildigInform;
class FireFancePart;
class FogOfWar;
class Spawner;

/// Blocks new ground until it is paid for with dynamite and blown up. An open gate leaves the level, so what is to
/// outlast it (spawn points, shown objects) must not be its children.
class Gate : public Building {
 public:
  std::vector<engine::Ref<engine::Object>> showObjects;
  std::vector<engine::Ref<engine::Object>> newSpawnPoints;
  std::vector<engine::Ref<FireFancePart>> fireFanceParts;  // In the order in which they explode.
  engine::Ref<engine::Object> arrow;
  int world = 0;                           // Whose spawn points grow.
  engine::Ref<engine::Object> showObject;  // The camera visits it after the opening.
  engine::Ref<FogOfWar> fogOfWar;

  void SetDamag(int /*damag*/) override {}
  void AddRepair(int /*i*/) override {}
  int NeedToRapire() const override { return 0; }
  void Build(int i) override;

 private:
  virtual std::string_view UnlockName() const = 0;
  virtual bool Saves() const { return true; }
  virtual void WhenOpened() {}

  /// For a gate that was open already when the level loaded.
  virtual void Withdraw() { Owner().Destroy(); }

  void WhenStarted() override;
  BuildigInform& Record() const override;
  int& SavedProgress() const override { return Record().HasLighter; }
  void Complete() override;
  void AddSpawnPoints() const;
  engine::Routine ShowFire();
};

/// A gate on the surface.
class FireFance final : public Gate {
 private:
  std::string_view UnlockName() const override { return "destroy_fance"; }
};

/// A gate in the mine, which wakes the nests behind it.
class UndergroundDoor final : public Gate {
 public:
  std::vector<engine::Ref<Spawner>> spawners;

 private:
  std::string_view UnlockName() const override { return "destroy_fance_underground"; }
  bool Saves() const override { return !DontSave; }
  void WhenOpened() override;
  void Withdraw() override { SetActive(false); }
};

}  // namespace game
