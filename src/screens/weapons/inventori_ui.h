#pragma once

#include <vector>
#include "core/forms/ui_form.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The steps of the inventory's own tutorial, as `GameData::InventoryTutorStep` counts them.
enum InventoryLesson { kOpenInventory, kSelectWeapon, kOpenUpgrade, kBuyGrade, kInventoryLearnt };

/// Moves on to the next lesson if this is the current one.
void CompleteLesson(InventoryLesson lesson);

/// The slot of one weapon. Its button is on the same object, and starts switched off.
class InventoryButton : public engine::Component {
 public:
  engine::Ref<engine::Text> Cur, Need, Level;
  engine::Ref<engine::Object> Incognito;  // Covers a weapon of which no card was ever held.
  engine::Ref<engine::Object> Bar;
  engine::Ref<engine::Image> Fill;
  engine::Ref<engine::Object> Shine;  // Marks a new weapon.

  void SetWeapon(bool equip);
};

/// Lists the weapons, equips one, and unlocks those whose cards suffice.
class InventoriUI : public UIForm {
 public:
  engine::Ref<engine::Text> Damag, Aspd, Range, Special;
  std::vector<engine::Ref<InventoryButton>> buttons;  // By weapon.
  engine::Ref<engine::Object> selectWeaponHand, selectUpduteHand, selectUpduteWeaponHand;
  engine::Ref<engine::Button> updute;
  int CurentWeapon = 0;

  void SetWeapon(int w);
  void ShowButtons();
  void CheckUpdute(int curWeapon);
  void ShowUpgradePanel();
  void CloseInventory();

  /// Whether a grade can be bought or a new weapon waits.
  bool GetNewAction() const;

 private:
  void InitInternal() override;
  void ShowInternal() override;

  void InventoryTutor(int tutorStep);
  void WriteSlot(int weapon);
};

/// The HUD's button that opens the inventory.
class InventoryShowButton : public engine::Component {
 public:
  engine::Ref<engine::Object> Hand;
  engine::Ref<engine::Object> RedEye;

  void ShowInventory();

 private:
  void WhenEnabled() override;
};

}  // namespace game
