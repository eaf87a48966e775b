/*
 * Sells grades of the equipped weapon for its cards and shows its present figures beside those of
 * the next grade. `UpgradeWeapon` changes and saves the record first; the panel and the player
 * then refresh themselves, the panel by reading that record again. The weapon is looked up from
 * the save on each use, so the panel keeps no choice of its own.
 */
#include "screens/weapons/upgrade_panel.h"

#include <fmt/core.h>

#include "core/forms/swell.h"
#include "core/forms/text_format.h"
#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/hero/player.h"
#include "screens/hud/menu_ui.h"
#include "screens/weapons/inventori_ui.h"

namespace game {

namespace {

constexpr int kIconGrades = 4;
constexpr float kPanelPeak = 1.2F;
constexpr float kPanelGap = 0.2F;
constexpr float kShineSeconds = 0.5F;

int Equipped() { return SLS::Data().Game.CurWeapon.Value(); }

/// The panel keeps the fraction that the weapon itself drops.
float ExactDamage(const WeaponCharacteristic& base, int grade) {
  const auto damage = static_cast<float>(base.BaseDamag);
  // Each grade above the first adds a tenth of the base: 25 gives 27.5 at grade 2 and 30 at grade
  // 3.
  return damage / 10 * static_cast<float>(grade - 1) + damage;
}

}  // namespace

void UpgradePanel::UpgradeWeapon() {
  const WeaponsUpdute& catalogue = GameC::Instance->WeaponsUpdute;
  WeaponCharacteristic& saved = SLS::Data().Game.weaponCharacteristics.at(Equipped());
  // Cards alone don't suffice, because the cost list has an entry for the top grade too.
  if (!catalogue.HasCardsForNextGrade(Equipped()) || saved.Grade >= WeaponCharacteristic::kMaxGrade) return;
  // The cost is looked up by the current grade, so it must be taken before the grade rises;
  // afterwards it would be the price of the following grade.
  saved.CardHave -= catalogue.CardsNeeded(Equipped());
  ++saved.Grade;
  SLS::Save();
  shine->SetInt("state", 1);
  UpduteStates();
  GameC::Instance->GameScene->Player->UpduteStates();
  CompleteLesson(kBuyGrade);
}

void UpgradePanel::UpduteStates() {
  const int weapon = Equipped();
  const WeaponsUpdute& catalogue = GameC::Instance->WeaponsUpdute;
  const WeaponCharacteristic& base = catalogue.Weapons.at(weapon);
  const WeaponCharacteristic& saved = SLS::Data().Game.weaponCharacteristics.at(weapon);
  const int grade = saved.Grade;
  Damag->text = FloatText(ExactDamage(base, grade));
  Aspd->text = PercentText(base.ShootSpeedAt(grade));
  Range->text = DistanceText(base.ShootRangeAt(grade));
  NextDamag->text = FloatText(ExactDamage(base, grade + 1));
  NextAspd->text = PercentText(base.ShootSpeedAt(grade + 1));
  NextRange->text = DistanceText(base.ShootRangeAt(grade + 1));
  // Grades 0 and 1 take icon 0, grade 3 takes icon 2, and grade 4 and beyond stay at icon 3.
  image->sprite = gradeIcons.at(weapon).Icons.at(std::clamp(grade, 1, kIconGrades) - 1);
  Grade->text = fmt::format("LEVEL {}", grade);
  Name->text = base.Name;

  const int needed = catalogue.CardsNeeded(weapon);
  cur->SetNumber(saved.CardHave);
  need->SetNumber(needed);
  fill->fill = static_cast<float>(saved.CardHave) / static_cast<float>(std::max(needed, 1));
  Buy->SetInteractable(saved.CardHave >= needed);
}

engine::Routine UpgradePanel::ScalePanels() {
  for (const engine::Ref<engine::Object> panel : panels) {
    const engine::RoutineHandle swelling = StartRoutine(Swell(panel, 1, kPanelPeak, 1));
    // Waits for this panel to finish and then for the gap, so the panels swell one after another.
    co_await engine::EndOf{swelling};
    co_await engine::Seconds{kPanelGap};
  }
}

void UpgradePanel::ShowInternal() {
  UIForm::ShowInternal();
  UpduteStates();
}

void UpgradePanel::HideInternal() {
  UIForm::HideInternal();
  MenuUI::Instance->InventoriUI->Show();
  // `ScalePanels` may have left a panel part way through its swelling, so the sizes are put back.
  for (const auto& panel : panels) panel->SetLocalScale(1);
}

void HideShine::Hide() {
  // State 0 undoes the state 1 that `UpgradeWeapon` sets.
  CallLater(kShineSeconds, [this] { shine->SetInt("state", 0); });
}

}  // namespace game
