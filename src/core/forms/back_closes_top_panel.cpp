#include "core/forms/back_closes_top_panel.h"

#include <functional>
#include <string_view>

#include "core/forms/gives_way_to_panels.h"
#include "core/forms/ui_form.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

/// The names of the buttons that shut a panel without choosing anything.
bool ShutsItsPanel(const engine::Object& element) {
  const auto* button = element.Get<engine::Button>();
  return button && button->IsInteractable() && (element.Name() == "close" || element.Name() == "No thanks");
}

/// In the order in which they are drawn, so that the last one found is on top.
void Visit(engine::Object& element, std::function<void()>& top) {
  if (!element.IsActive()) return;
  if (ShutsItsPanel(element)) {
    top = [button = engine::Ref<engine::Button>(element.Require<engine::Button>())] {
      if (button) button->OnClick.Raise();
    };
  } else if (element.Get<PassesDragsToStick>()) {
    if (auto* form = element.GetInParents<UIForm>()) {
      top = [sheet = engine::Ref<UIForm>(*form)] {
        if (sheet && sheet->IsActive()) sheet->Hide();
      };
    }
  }
  for (const auto& child : element.Children()) Visit(*child, top);
}

}  // namespace

void CloseTopPanel() {
  std::function<void()> top;
  for (const engine::Canvas* canvas : engine::Canvas::InOrder()) Visit(canvas->Owner(), top);
  if (top) top();
}

}  // namespace game
