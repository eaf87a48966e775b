/*
 * Sets the listed buttons to `Value`, as interactable or as active, whichever `BlockButtonMode`
 * selects.
 */
#include "core/book/tutorial_triggers.h"

#include "engine/ui/button.h"

namespace game {

void TutorialBlockButtons::Act() {
  for (const auto& button : Buttons) {
    if (BlockButtonMode == BlockButtonMode::Interactable) {
      button->SetInteractable(Value);
    } else {
      button->SetActive(Value);
    }
  }
}

}  // namespace game
