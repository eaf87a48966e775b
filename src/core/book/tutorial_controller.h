#pragma once

#include <vector>

#include "core/forms/ui_form.h"
#include "core/game/level_result.h"

namespace game {

class TutorialItem;

/// Plays its first item when the run's first level starts, and records it as passed when a level first ends.
class TutorialController : public UIForm {
 public:
  std::vector<engine::Ref<TutorialItem>> tutorialItems;

  void HideTutorial();

 private:
  static constexpr int currentTutorialNumber = 0;

  void WhenStarted() override;
  void ShowTutorial(int levelNumber);
  void Pass(LevelResult result);
  TutorialItem* CurrentItem() const;
};

}  // namespace game
