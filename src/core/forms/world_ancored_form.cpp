/*
 * Follows an anchor in the world by projecting its position onto the menu's canvas every frame
 * while the form is shown.
 */
#include "core/forms/world_ancored_form.h"

#include "core/routines/extensions.h"
#include "engine/ui/canvas.h"
#include "screens/hud/menu_ui.h"

namespace game {

void WorldAncoredForm::SetPosition(engine::Vec3 position) {
  const engine::Vec2 point = CanvasExtensions::WorldToCanvas(*MenuUI::Instance->Canvas, position);
  // The pivot is a corner, so half the size is taken off: a 200 by 100 form over (500, 300) goes
  // to (400, 250).
  rectTransform->SetAnchoredPosition(point - rectTransform->Size() / 2.0F);
}

void WorldAncoredForm::InitInternal() { rectTransform = Owner().Require<engine::UiRect>(); }

void WorldAncoredForm::ShowInternal() {
  if (!Anchor) return;
  UIForm::ShowInternal();
  // Placed at once, so that it does not appear first at its old position.
  SetPosition(Anchor->Position());
  if (!UpdatePosId.IsRunning()) UpdatePosId = StartRoutine(FollowAnchor());
}

void WorldAncoredForm::HideInternal() {
  UIForm::HideInternal();
  UpdatePosId.Stop();
}

engine::Routine WorldAncoredForm::FollowAnchor() {
  // Once the anchor is gone the routine ends and the form stays where it was.
  while (Anchor) {
    SetPosition(Anchor->Position());
    co_await engine::NextFrame{};
  }
}

}  // namespace game
