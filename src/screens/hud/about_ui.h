#pragma once

#include "core/forms/button_ui_form.h"

namespace game {

class AboutUI : public ButtonUIForm {
 public:
  engine::Ref<engine::Button> PPButton;
  engine::Ref<engine::Button> TUButton;

  void OnPPClick();
  void OnTUClick();

 private:
  void InitInternal() override;
};

}  // namespace game
