#pragma once

#include "core/forms/ui_form.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// A form that its own button closes, if it has one.
class ButtonUIForm : public UIForm {
 public:
  engine::Ref<engine::Button> CloseButton;

 protected:
  void InitInternal() override;
};

}  // namespace game
