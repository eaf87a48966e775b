/*
 * Copies the resource bar's active state into the element's opacity each late frame, so the
 * element itself stays enabled.
 */
#include "screens/hud/drawn_with_resource_bar.h"

#include "engine/ui/ui_rect.h"
#include "screens/hud/coins_form.h"
#include "screens/hud/menu_ui.h"

namespace game {

void DrawnWithResourceBar::EachLateFrame() {
  Sibling<engine::UiRect>()->opacity = MenuUI::Instance->coinsUI->IsActive() ? 1 : 0;
}

}  // namespace game
