/*
 * Draws one bar for either vehicle, chosen by the saved world. Both ways end in Fill, which sets
 * title and fill, then hides a full bar or pulses an unfinished one.
 */
#include "screens/travel/train_progress_ui.h"

#include <span>

#include "core/forms/swell.h"
#include "core/save/sls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/travel/journey.h"

namespace game {

namespace {

constexpr int kTrainTotal = 20;
constexpr float kPulsePeak = 1.2F;

int InstalledParts(int first, int count) {
  // For the elevator, first 3 and count 5 cover the flags 3 to 7.
  return static_cast<int>(std::ranges::count(std::span(SLS::Data().Game.PartsInTrain).subspan(first, count), true));
}

}  // namespace

void TrainProgressUI::FillProgress() {
  if (SLS::Data().Game.World.Value() == World::First) {
    FillTrain();
  } else {
    FillElevator();
  }
}

void TrainProgressUI::FillTrain() {
  const GameData& game = SLS::Data().Game;
  // Until the train is open the bar is filled but not brought up.
  if (game.OpenTrain.Value()) Show();
  const auto generators =
      std::ranges::count_if(std::span(game.Transformators).first(journey::kLastGenerator), &BuildigInform::IsBuild);
  Fill("train progress",
       InstalledParts(0, journey::kTrainPartCount) + static_cast<int>(generators) + journey::BuiltTracks(),
       kTrainTotal);
}

void TrainProgressUI::FillElevator() {
  // Comes before Fill, which hides the bar again at 5 of 5; the other order would leave a full bar
  // on screen.
  Show();
  Fill("elevator progress", InstalledParts(journey::kTrainPartCount, journey::kElevatorPartCount),
       journey::kElevatorPartCount);
}

void TrainProgressUI::InitInternal() {
  if (SLS::Data().Game.OpenTrain.Value()) FillProgress();
}

void TrainProgressUI::Fill(const char* title, int count, int total) {
  name->text = title;
  // Cast before dividing, since 2 / 5 in integers would be 0 and not 0.4.
  fill->fill = static_cast<float>(count) / static_cast<float>(total);
  if (count == total) {
    Hide();
  } else {
    StartRoutine(Swell(Owner(), 1, kPulsePeak, 1));
  }
}

}  // namespace game
