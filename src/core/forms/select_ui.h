#pragma once

#include "core/forms/ui_form.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Asks for a choice and closes when it is made.
class SelectUI : public UIForm {
 public:
  engine::Ref<engine::Object> TextPanel;
  engine::Ref<engine::Text> Text;
  engine::Event<int> OnSelect;

  /// An empty text hides the panel.
  void SetText(const std::string& text);
  void SelectButtonClick(int index);
};

}  // namespace game
