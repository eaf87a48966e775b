#pragma once

#include <vector>
#include "core/forms/ui_form.h"
#include "engine/graphics/sprite.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

struct UpduteIcons {
  std::vector<engine::Sprite> Icons;  // For grades 1 to 4; the last serves beyond.
};

/// Buys the next grade of the equipped weapon with its cards. Hiding it returns to the inventory.
class UpgradePanel : public UIForm {
 public:
  engine::Ref<engine::Text> Damag, Aspd, Range;
  engine::Ref<engine::Text> NextDamag, NextAspd, NextRange;
  engine::Ref<engine::Text> Name, Grade, cur, need;
  engine::Ref<engine::Image> image, fill;
  engine::Ref<engine::Button> Buy;
  std::vector<UpduteIcons> gradeIcons;  // By weapon.
  engine::Ref<engine::Animator> shine;
  std::vector<engine::Ref<engine::Object>> panels;

  void UpgradeWeapon();
  void UpduteStates();
  engine::Routine ScalePanels();

 private:
  void ShowInternal() override;
  void HideInternal() override;
};

/// Ends the panel's shine half a second after its clip calls `Hide`.
class HideShine : public engine::Component {
 public:
  engine::Ref<engine::Animator> shine;

  void Hide();
};

}  // namespace game
