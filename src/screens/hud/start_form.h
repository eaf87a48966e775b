#pragma once

#include "core/forms/ui_form.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Shows the level's number for a moment.
class StartForm : public UIForm {
 public:
  engine::Ref<engine::Object> levelPanel;
  engine::Ref<engine::Text> levelText;
  float textShowTime = 1;

 private:
  void InitInternal() override { levelPanel->SetActive(true); }
  void ShowInternal() override;
};

}  // namespace game
