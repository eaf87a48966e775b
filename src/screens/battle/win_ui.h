/*
 * Declares the win form, whose buttons are wired once when it is initialised and whose contents
 * are refreshed at each showing.
 */
#pragma once

#include <vector>
#include "core/forms/ui_form.h"

namespace engine {
class Button;
class Particles;
class Text;
}  // namespace engine

namespace game {

class WinRewardUI;

class WinUI : public UIForm {
 public:
  std::vector<engine::Ref<engine::Particles>> effects;
  engine::Ref<engine::Button> RestartButton;
  engine::Ref<engine::Button> ContinueButton;
  engine::Ref<engine::Text> LevelText;
  // The member shares its type's name, so the type is written with its namespace.
  engine::Ref<game::WinRewardUI> WinRewardUI;

  void OnRestartClick();
  void OnContinueClick();

 private:
  void InitInternal() override;
  void ShowInternal() override;
};

}  // namespace game
