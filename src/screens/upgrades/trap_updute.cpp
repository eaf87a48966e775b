/*
 * Sells damage levels for the traps in exchange for gears and keeps CurDamage in step with the
 * saved levels. A press goes through UpduteTower, which tries the purchase, saves, recomputes the
 * panels and then raises Updute, so listeners find the new damage already in place. One kind
 * number indexes the saved levels, costs, base damage and panels alike.
 */
#include "screens/upgrades/trap_updute.h"

#include <fmt/core.h>

#include "core/forms/text_format.h"
#include "core/game/game_c.h"
#include "core/save/sls.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/hud/menu_ui.h"
#include "services/analytics/analytics_helper.h"
#include "services/shop/game_purchase.h"

namespace game {

namespace {

constexpr int kKindsPerWorld = 3;

std::string OneDecimal(float value) { return FloatText(std::rint(value * 10) / 10); }

int& LevelOf(int kind) { return SLS::Data().Game.TrapUpdute.at(kind); }

// Throws once the level reaches the length of the cost table, so callers check the level first.
int PriceOf(int kind) { return GameC::Instance->UpduteTowerCost.CostsOf(kind).at(LevelOf(kind)); }

}  // namespace

void TrapUpdute::UpduteTower(int i) {
  // The range test comes first because LevelOf throws for an unknown kind.
  if (i >= 0 && i < UpduteTowerCost::kKindCount && LevelOf(i) < MaxLevel) BuyLevel(i);
  SLS::Save();
  UpdutePanels();
  Updute.Raise();
}

void TrapUpdute::UpdutePanels() {
  for (int kind = 0; kind < UpduteTowerCost::kKindCount; ++kind) {
    CurDamage[kind] = static_cast<int>(DamageAt(kind, LevelOf(kind)));
    WritePanel(kind);
  }
}

void TrapUpdute::GearPanel(int gears) { gear->SetNumber(gears); }

void TrapUpdute::InitInternal() {
  SLS::Data().Game.Gear.OnValueChanged.Add(this, &TrapUpdute::GearPanel);
  UpdutePanels();
}

void TrapUpdute::ShowInternal() {
  UIForm::ShowInternal();
  GearPanel(SLS::Data().Game.Gear.Value());
  UpdutePanels();
  // World value 0 unlocks kinds 0 to 2, and value 1 all six.
  const int unlocked = (static_cast<int>(SLS::Data().Game.World.Value()) + 1) * kKindsPerWorld;
  for (int kind = 0; kind < unlocked; ++kind) panels.at(kind)->Lock->SetActive(false);
}

void TrapUpdute::BuyLevel(int kind) {
  StoredValue<int>& gears = SLS::Data().Game.Gear;
  const int price = PriceOf(kind);
  if (gears.Value() < price) {
    MenuUI::Instance->GamePurchase->Show();
    return;
  }
  gears.Add(-price);
  // Reported before the increment, so the price and the level both belong to the step being paid
  // for.
  AnalyticsHelper::Upgrade("entity", fmt::format("trap_updute{}", UpduteTowerCost::NameOf(kind)), "buy", price,
                           LevelOf(kind));
  ++LevelOf(kind);
}

// The product is taken in integers and divided as a float: base 7 at level 3 with a step of 10
// gives 210 / 100 + 7 = 9.1. The panel shows 9.1, while CurDamage cuts it to 9.
float TrapUpdute::DamageAt(int kind, int level) const {
  const int base = GameC::Instance->UpduteTowerCost.BaseDamage.at(kind);
  return static_cast<float>(upduteStep * level * base) / 100 + static_cast<float>(base);
}

void TrapUpdute::WritePanel(int kind) {
  const TowerUpdutePanel& panel = *panels.at(kind);
  const int level = LevelOf(kind);
  // Tested against the guaranteed table length and not MaxLevel, because PriceOf may have no entry
  // beyond it.
  const bool at_max = level >= UpduteTowerCost::kLevelCount;
  panel.Cur->text = OneDecimal(DamageAt(kind, level));
  panel.Next->text = at_max ? "MAX" : OneDecimal(DamageAt(kind, level + 1));
  panel.Cost->text = at_max ? "MAX" : std::to_string(PriceOf(kind));
  panel.Gear->SetActive(!at_max);
  if (panel.Buy) panel.Buy->SetInteractable(!at_max && level < MaxLevel);
  panel.Fill->fill = static_cast<float>(level) / static_cast<float>(MaxLevel);
}

}  // namespace game
