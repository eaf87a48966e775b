#pragma once

#include <vector>
#include "core/forms/ui_form.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// Picks among the first four weapons; each of the train's parts unlocks one.
class ChangeWeaponUI : public UIForm {
 public:
  std::vector<engine::Ref<engine::Button>> buttons;  // By weapon, like the locks.
  std::vector<engine::Ref<engine::Object>> locks;

  void SetWeapon(int w);

 private:
  void ShowInternal() override;
};

}  // namespace game
