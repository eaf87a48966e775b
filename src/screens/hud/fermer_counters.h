#pragma once

#include "core/forms/ui_form.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// The resource bar's count of housed farmers.
class FermerIcon : public UIForm {
 public:
  engine::Ref<engine::Text> text;
  int Curent = 0;
  int Max = 0;

  void UpdutePanel();

 private:
  void ShowInternal() override;
};

/// The countdown to the next farmer.
class FermerCount : public UIForm {
 public:
  engine::Ref<engine::Text> counter;

  void SetTime(float t);
};

}  // namespace game
