#pragma once

#include "core/forms/button_ui_form.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class AboutUI : public ButtonUIForm {
 public:
  engine::Ref<engine::Button> PPButton;
  engine::Ref<engine::Button> TUButton;
  engine::Ref<engine::Text> Notice;  // Says why a link goes nowhere.

  void OnPPClick();
  void OnTUClick();

 private:
  void InitInternal() override;
  void ShowInternal() override;
  void OpenPage(const char* path);
};

}  // namespace game
