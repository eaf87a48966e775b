/*
 * Hooks an optional button up to the form's own `Close`.
 */
#include "core/forms/button_ui_form.h"

#include "engine/ui/button.h"

namespace game {

void ButtonUIForm::InitInternal() {
  if (CloseButton) CloseButton->OnClick.Add(this, &UIForm::Close);
}

}  // namespace game
