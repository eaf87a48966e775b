/*
 * Hides an element, without deactivating it, whenever the pointer is down or its place is covered.
 * The place is sampled at two points, the middle and one `reach_` below it, and both must be open
 * ground.
 */
#include "core/forms/gives_way_to_panels.h"

#include <algorithm>

#include "engine/platform/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_rect.h"
#include "screens/hud/menu_ui.h"

namespace game {

bool IsOpenGround(engine::Vec2 screen_point) {
  const engine::Object* top = engine::Canvas::ElementAt(screen_point);
  if (top && !top->Get<engine::Joystick>()) return false;
  // These panels let the pointer through, so the hit test above may not report them; their
  // rectangles are checked instead.
  return std::ranges::none_of(PassesDragsToStick::AllLive(), [screen_point](const PassesDragsToStick* panel) {
    return panel->Sibling<engine::UiRect>()->ContainsScreenPoint(screen_point);
  });
}

void GivesWayToPanels::EachLateFrame() {
  engine::UiRect& place = *Sibling<engine::UiRect>();
  const engine::Vec2 middle = place.ScreenRect().Center();
  // The scale turns canvas units into screen units: a reach of 100 at scale 2 looks 200 below the
  // middle.
  const float down = reach_ * MenuUI::Instance->Canvas->Scale();
  const bool free = !engine::Pointer::IsDown() && IsOpenGround(middle) && IsOpenGround(middle - engine::Vec2(0, down));
  place.opacity = free ? 1 : 0;
}

}  // namespace game
