/*
 * Runs the inventory: it equips weapons, unlocks those with enough cards and leads the player
 * through a short tutorial. One weapon number indexes the catalogue's base figures, the saved
 * grade and cards, and the slots, so the three lists must keep the same order. Showing the form
 * equips the saved weapon again and then refreshes the slots, which may spend cards. The tutorial
 * step lives in the save: `CompleteLesson` advances it and its change event moves the pointing
 * hands.
 */
#include "screens/weapons/inventori_ui.h"

#include <fmt/core.h>

#include "core/forms/text_format.h"
#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/hero/player.h"
#include "screens/hud/fermer_counters.h"
#include "screens/hud/menu_ui.h"
#include "screens/weapons/shop_player.h"
#include "screens/weapons/upgrade_panel.h"

namespace game {

namespace {

constexpr float kSelectedScale = 1.2F;
constexpr int kLessonWeapon = 1;

const WeaponsUpdute& Catalogue() { return GameC::Instance->WeaponsUpdute; }
WeaponCharacteristic& Saved(int weapon) { return SLS::Data().Game.weaponCharacteristics.at(weapon); }

// Grade 0 means still locked, so a new weapon is one unlocked but not yet selected.
bool IsNew(int weapon) { return Saved(weapon).Grade > 0 && !Saved(weapon).FirstSet; }

}  // namespace

void CompleteLesson(InventoryLesson lesson) {
  StoredValue<int>& step = SLS::Data().Game.InventoryTutorStep;
  // A lesson done out of turn changes nothing: opening the upgrade panel (2) while the step is
  // still 1 leaves it at 1.
  if (step.Value() == lesson) step.Add(1);
}

void InventoryButton::SetWeapon(bool equip) { Owner().SetLocalScale(equip ? kSelectedScale : 1); }

void InventoriUI::SetWeapon(int w) {
  const WeaponCharacteristic& base = Catalogue().Weapons.at(w);
  const int grade = Saved(w).Grade;
  Damag->SetNumber(base.DamagAt(grade));
  Aspd->text = PercentText(base.ShootSpeedAt(grade));
  Range->text = DistanceText(base.ShootRangeAt(grade));
  Special->text = base.SpecialName;

  CurentWeapon = w;
  const GameScene& scene = *GameC::Instance->GameScene;
  if (scene.ShopPlayer) scene.ShopPlayer->SetWeapon(w);
  scene.Player->SetWeapon(w);
  for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->SetWeapon(i == w);
  if (w == kLessonWeapon) CompleteLesson(kSelectWeapon);
  // From here on `IsNew` is false for this weapon, so it no longer counts as news in
  // `GetNewAction`.
  Saved(w).FirstSet = true;
  buttons.at(w)->Shine->SetActive(false);
  CheckUpdute(w);
  SLS::Save();
}

void InventoriUI::ShowButtons() {
  for (int i = 0; i < std::ssize(buttons); ++i) {
    if (Saved(i).Grade > 0 || Saved(i).CardHave > 0) WriteSlot(i);
    // Weapon 0 is given to the player by `InitInternal`, so it is not announced as new.
    if (i != 0 && IsNew(i)) buttons[i]->Shine->SetActive(true);
  }
}

void InventoriUI::CheckUpdute(int curWeapon) { updute->SetInteractable(Catalogue().HasCardsForNextGrade(curWeapon)); }

void InventoriUI::ShowUpgradePanel() {
  MenuUI::Instance->UpgradePanel->Show();
  CompleteLesson(kOpenUpgrade);
  Hide();
}

void InventoriUI::CloseInventory() {
  GameC::Instance->GameScene->EnableInventory();
  Hide();
}

bool InventoriUI::GetNewAction() const {
  for (int i = 0; i < std::ssize(buttons); ++i) {
    if (Catalogue().HasCardsForNextGrade(i) || IsNew(i)) return true;
  }
  return false;
}

void InventoriUI::InitInternal() {
  // A fresh save has every grade to earn, so the first weapon is raised to grade 1 without taking
  // cards.
  if (Saved(0).Grade == 0) {
    Saved(0).Grade = 1;
    SLS::Save();
  }
  StoredValue<int>& step = SLS::Data().Game.InventoryTutorStep;
  step.OnValueChanged.Add(this, &InventoriUI::InventoryTutor);
  // The event tells of later changes only, so the hands are set once here for the step already
  // saved.
  InventoryTutor(step.Value());
}

void InventoriUI::ShowInternal() {
  UIForm::ShowInternal();
  const int equipped = SLS::Data().Game.CurWeapon.Value();
  SetWeapon(equipped);
  ShowButtons();
  CheckUpdute(equipped);
  MenuUI::Instance->FermerCount->Hide();
}

// The four steps differ, so at most one hand is switched on; at `kInventoryLearnt` none is.
void InventoriUI::InventoryTutor(int tutorStep) {
  MenuUI::Instance->InventoryShowButton->Hand->SetActive(tutorStep == kOpenInventory);
  selectWeaponHand->SetActive(tutorStep == kSelectWeapon);
  selectUpduteHand->SetActive(tutorStep == kOpenUpgrade);
  selectUpduteWeaponHand->SetActive(tutorStep == kBuyGrade);
}

void InventoriUI::WriteSlot(int weapon) {
  WeaponCharacteristic& saved = Saved(weapon);
  const int need = Catalogue().CardsNeeded(weapon);
  // The first grade is bought automatically: with 12 cards and a need of 10, 2 are left and the
  // grade becomes 1.
  if (saved.Grade == 0 && saved.CardHave >= need) {
    saved.CardHave -= need;
    saved.Grade = 1;
    SLS::Save();
  }
  const InventoryButton& slot = *buttons[weapon];
  slot.Incognito->SetActive(false);
  slot.Cur->SetNumber(saved.CardHave);
  slot.Need->SetNumber(need);
  slot.Bar->SetActive(true);
  slot.Level->SetActive(true);
  slot.Level->text = fmt::format("LVL {}", saved.Grade);
  // The lower bound of 1 avoids a division by zero when the cost is 0.
  slot.Fill->fill = static_cast<float>(saved.CardHave) / static_cast<float>(std::max(need, 1));
  if (saved.Grade > 0) slot.Owner().Require<engine::Button>().SetInteractable(true);
}

void InventoryShowButton::ShowInventory() {
  GameC::Instance->GameScene->EnableInventory();
  CompleteLesson(kOpenInventory);
}

void InventoryShowButton::WhenEnabled() {
  const bool has_news = MenuUI::Instance->InventoriUI->GetNewAction();
  RedEye->SetActive(has_news);
  // With news the hand is left as `InventoryTutor` set it.
  if (!has_news) Hand->SetActive(false);
}

}  // namespace game
