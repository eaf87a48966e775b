/*
 * Wraps the overridable hooks in the input lock and the events, so derived forms need to change
 * only the hooks. `Hide` alone raises no event.
 */
#include "core/forms/ui_form.h"

#include "core/game/game_c.h"

namespace game {

void UIForm::Init() {
  InitInternal();
  if (AutoHideOnInit) HideSilent();
}

void UIForm::Show() {
  if (BlockGameInput) GameC::Instance->GameInput(false);
  ShowInternal();
  OnShow.Raise(*this);
}

void UIForm::Hide() {
  if (BlockGameInput) GameC::Instance->GameInput(true);
  HideInternal();
}

void UIForm::Close() {
  Hide();
  OnClose.Raise(*this);
}

}  // namespace game
