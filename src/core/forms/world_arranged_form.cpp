/*
 * Places a marker either at a world point, projected onto the menu's canvas, or by setting its
 * object's position directly.
 */
#include "core/forms/world_arranged_form.h"

#include "core/routines/extensions.h"
#include "engine/ui/canvas.h"
#include "screens/hud/menu_ui.h"

namespace game {

void WorldArrangedForm::SetWorldPosition(engine::Vec3 wPosition) {
  rectTransform->SetAnchoredPosition(CanvasExtensions::WorldToCanvas(*MenuUI::Instance->Canvas, wPosition));
}

void WorldArrangedForm::SetCanvasPosition(engine::Vec3 cPosition) { Owner().SetPosition(cPosition); }

}  // namespace game
