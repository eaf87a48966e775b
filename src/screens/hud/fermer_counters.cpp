/*
 * Writes the farmers' count and the countdown to the next one. Whoever changes the count or its
 * maximum must call the update for the bar to follow.
 */
#include "screens/hud/fermer_counters.h"

#include <fmt/core.h>

#include "core/forms/text_format.h"
#include "engine/ui/text.h"
#include "screens/hud/coins_form.h"
#include "screens/hud/menu_ui.h"

namespace game {

void FermerIcon::UpdutePanel() {
  text->text = fmt::format("{}/{}", Curent, Max);
  // Unlike the other slots, this one disappears again at 0.
  MenuUI::Instance->coinsUI->Panels[CoinsForm::kFarmers]->SetActive(Curent > 0);
}

void FermerIcon::ShowInternal() {
  UIForm::ShowInternal();
  UpdutePanel();
}

void FermerCount::SetTime(float t) { counter->text = FloatText(t); }

}  // namespace game
