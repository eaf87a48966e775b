/*
 * Refreshes the train and elevator screens each time they are shown. Found parts are installed
 * before the progress bar is filled, because the bar counts installed parts and would otherwise
 * lag by those just added. A finished vehicle opens its departure panel and hides its own screen.
 */
#include "screens/travel/vehicle_screens.h"

#include "base/travel/train.h"
#include "core/helpers/debug_output.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/ui/text.h"
#include "screens/hud/menu_ui.h"
#include "screens/travel/go_panels.h"
#include "screens/travel/journey.h"
#include "screens/travel/train_panel.h"
#include "screens/travel/train_progress_ui.h"

namespace game {

namespace {

// Null outside a level and in a level without a train, so callers test it first.
const Train* LevelTrain() { return GameScene::Current() ? GameScene::Current()->Train.Get() : nullptr; }

}  // namespace

void TrainUI::ShowInternal() {
  UIForm::ShowInternal();
  // More than 9 means at least ten built, which takes in index 9 when they are built in order.
  if (journey::BuiltGenerators() > journey::kLastGenerator) trainPanels.at(kGeneratorRow)->MarkDone();
  if (journey::BuiltTracks() == journey::kTrackCount) trainPanels.at(kTrackRow)->MarkDone();
  transformators->SetNumber(journey::BuiltGenerators());
  trackText->SetNumber(journey::BuiltTracks());
  // Skips the generator and track rows, so the panel at index 2 shows part 0.
  InstallFoundParts(0, std::span(trainPanels).subspan(kFirstPartRow));
  journey::IntroduceWeapons();
  if (journey::IsTrainReady()) {
    MoveTrainUI->Show();
    Hide();
  }
  if (LevelTrain()) LevelTrain()->UpduteIcon();
  MenuUI::Instance->TrainProgressUI->FillProgress();
}

void TrainUI::HideInternal() {
  UIForm::HideInternal();
  if (LevelTrain()) LevelTrain()->UpduteTrain();
}

void ElevatorUI::ShowInternal() {
  UIForm::ShowInternal();
  const GameData& game = SLS::Data().Game;
  // Logged before the install, after which none of these parts counts as carried.
  for (int part = journey::kTrainPartCount; part <= journey::kLastPart; ++part) {
    if (journey::IsCarried(part)) DebugPell::Massage(fmt::format("SHOW Elevator {}", part));
  }
  InstallFoundParts(journey::kTrainPartCount, trainPanels);
  if (game.TrainParts[journey::kLastPart]) {
    MoveToMine->Show();
    Hide();
  }
  MenuUI::Instance->TrainProgressUI->FillProgress();
}

}  // namespace game
