/*
 * Shows one tutorial item when a level first starts and records it as passed when a level first
 * ends, whatever the result. Both handlers take themselves off the `GameC` events as they run, so
 * later levels trigger neither.
 */
#include "core/book/tutorial_controller.h"

#include "core/book/tutorial_item.h"
#include "core/game/game_c.h"
#include "core/save/sls.h"

namespace game {

void TutorialController::HideTutorial() {
  if (TutorialItem* item = CurrentItem()) item->Hide();
}

void TutorialController::WhenStarted() {
  GameC::Instance->OnLevelStart.Add(this, &TutorialController::ShowTutorial);
  GameC::Instance->OnLevelEnd.Add(this, &TutorialController::Pass);
  for (const auto& item : tutorialItems) item->HideSilent();
}

void TutorialController::ShowTutorial(int /*levelNumber*/) {
  GameC::Instance->OnLevelStart.Remove(this, &TutorialController::ShowTutorial);
  if (TutorialItem* item = CurrentItem()) item->Play();
}

void TutorialController::Pass(LevelResult /*result*/) {
  GameC::Instance->OnLevelEnd.Remove(this, &TutorialController::Pass);
  SLS::Data().TutorialData.Passed.Edit().push_back(currentTutorialNumber);
  SLS::Save();
}

TutorialItem* TutorialController::CurrentItem() const {
  // An empty list gives null, which makes showing and hiding do nothing.
  return tutorialItems.empty() ? nullptr : tutorialItems[currentTutorialNumber].Get();
}

}  // namespace game
