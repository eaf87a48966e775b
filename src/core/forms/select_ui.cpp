/*
 * Reports the chosen index before it closes, so `OnSelect` listeners run ahead of those on
 * `OnClose`.
 */
#include "core/forms/select_ui.h"

#include "engine/ui/text.h"

namespace game {

void SelectUI::SetText(const std::string& text) {
  TextPanel->SetActive(!text.empty());
  if (!text.empty()) Text->text = text;
}

void SelectUI::SelectButtonClick(int index) {
  OnSelect.Raise(index);
  Close();
}

}  // namespace game
