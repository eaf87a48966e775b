/*
 * Moves found parts into the train or elevator and shows it on their rows.
 */
#include "screens/travel/train_panel.h"

#include "core/forms/swell.h"
#include "core/save/sls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/hud/coins_form.h"
#include "screens/hud/menu_ui.h"

namespace game {

namespace {

constexpr float kPulsePeak = 1.5F;
constexpr float kPulseSeconds = 1.0F / 3;

}  // namespace

void TrainPanel::MarkDone() {
  Count->SetActive(false);
  Done->SetActive(true);
}

void TrainPanel::Scale() { StartRoutine(Swell(Owner(), 1, kPulsePeak, kPulseSeconds)); }

void InstallFoundParts(int first_part, std::span<const engine::Ref<TrainPanel>> panels) {
  GameData& game = SLS::Data().Game;
  for (std::size_t i = 0; i < panels.size(); ++i) {
    bool& installed = game.PartsInTrain.at(first_part + i);
    // The exchange runs only for a found part and returns the old flag, so a part pulses once,
    // when it is first installed. With first_part 3, panel 0 stands for part 3.
    if (game.TrainParts[first_part + i] && !std::exchange(installed, true)) panels[i]->Scale();
    // Also ticks parts installed on an earlier visit.
    if (installed) panels[i]->MarkDone();
  }
  SLS::Save();
  MenuUI::Instance->coinsUI->ClearQuestPart();
}

}  // namespace game
