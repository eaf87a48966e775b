#pragma once

#include "core/forms/ui_form.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Shows the level, counted over both worlds.
class LevelUI : public UIForm {
 public:
  engine::Ref<engine::Text> levelText;
  std::string levelFormat = "Level {0}";

  void Restart();

 private:
  void ShowInternal() override;
};

}  // namespace game
