#pragma once

#include <vector>

#include "base/buildings/repairable_building.h"

namespace engine {
class ClipPlayer;
}

namespace game {

struct BuildigInform;
class Chair;

/// Where beaten squad members eat themselves whole. All of them share one saved health record.
class EatingPlace : public RepairableBuilding {
 public:
  std::vector<engine::Ref<Chair>> chairs;
  engine::Ref<engine::Object> WaitPoint;

 protected:
  void WhenStarted() override;
  void SetPowered(bool powered) override { ShowPower(powered); }

 private:
  BuildigInform& HealthRecord() const override;
  void Complete() override { Finish(); }
};

class Kitchen final : public EatingPlace {};

/// Always stands.
class DogHouse final : public EatingPlace {
 public:
  engine::Ref<engine::ClipPlayer> meet;  // The meal, which stops without power.

 private:
  void WhenStarted() override;
  void SetPowered(bool powered) override;
};

}  // namespace game
