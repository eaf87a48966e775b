#pragma once

#include "core/game/state.h"

namespace game {

class StageProgress;

/// Demonstrates the stage markers: a tap ends a stage and a hold earns coins.
class StageDemoState : public State {
 public:
  /// The starter hands it over as the parameter "stageProgress", a `Ref` to the form.
  engine::Ref<StageProgress> stageProgress;
  int stage = 0;
  float progress = 0;

  std::string ToString() const override { return "StageDemoState"; }
  void DoEndStage();
  void DoContinue();

 private:
  void SetParametrs(const Parameters& table) override;
  void OnStart() override;
  void OnEnd() override;
  void DoHold();
  void DoHoldEnd() {}
};

}  // namespace game
