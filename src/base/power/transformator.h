#pragma once

#include <vector>

#include "base/buildings/repairable_building.h"
#include "engine/scene/component.h"

namespace game {

struct BuildigInform;

/// A generator. Building it reveals the power group of its `Index` and the next generator; while it is wrecked the
/// group is dark.
class Transformator final : public RepairableBuilding {
 public:
  int GetEnergy = 0;
  engine::Ref<engine::Object> panel;
  std::vector<engine::Ref<engine::Object>> particles;  // On while it runs.
  engine::Ref<Transformator> nextTransformator;
  engine::Ref<engine::Object> destroyParticles;
  engine::Ref<engine::Object> korob;  // The housing.
  engine::Ref<engine::Object> box;    // Shown on completion.

  /// Loads it. The level does so for the first of a chain, and each built generator for its successor.
  void Init();
  void NextTransformator() const;
  void FinishRes() {}

 private:
  void WhenEnabled() override { Register(); }
  BuildigInform& Record() const override;
  int& SavedProgress() const override { return Record().HasGear; }
  void Complete() override;
  void ShowFinished() override;
  void ShowCondition() override;
  void WhenWrecked() override;
  void WhenRepaired() override;
  void Register();
};

/// Lists a level's generators.
class Initialisation : public engine::Component {
 public:
  std::vector<engine::Ref<Transformator>> transformators;

  void Init() {}
};

}  // namespace game
