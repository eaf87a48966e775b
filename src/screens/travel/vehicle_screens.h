#pragma once

#include <vector>
#include "core/forms/ui_form.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class MoveToMine;
class MoveTrainUI;
class TrainPanel;

/// Shows what the train still needs, and installs the parts that were found.
class TrainUI : public UIForm {
 public:
  std::vector<engine::Ref<TrainPanel>> trainPanels;  // Generators, track, then the three parts.
  engine::Ref<engine::Text> transformators, trackText;
  engine::Ref<game::MoveTrainUI> MoveTrainUI;

  void CheckDone() {}

 private:
  void ShowInternal() override;
  void HideInternal() override;
};

/// The same for the elevator.
class ElevatorUI : public UIForm {
 public:
  std::vector<engine::Ref<TrainPanel>> trainPanels;  // Its five parts.
  engine::Ref<game::MoveToMine> MoveToMine;

  void CheckDone() {}

 private:
  void ShowInternal() override;
};

}  // namespace game
