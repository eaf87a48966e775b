/*
 * Runs the purchase and display shared by the upgrade screens. Derived screens supply rows that
 * refer to saved values; the code here writes their labels, takes payment, raises the level and
 * saves. While a screen is shown it listens to the currencies of its rows. Closing it ends that
 * and, after a purchase, asks for an interstitial.
 */
#include "screens/upgrades/upgrade_screen.h"

#include <fmt/core.h>

#include "base/buildings/walk_in_shop.h"
#include "core/forms/text_format.h"
#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/hud/menu_ui.h"
#include "screens/weapons/inventori_ui.h"
#include "services/adverts/ads_helper.h"
#include "services/analytics/analytics_helper.h"
#include "services/shop/game_purchase.h"

namespace game {

namespace {

// The labels describe the level to be bought next: at level 2 with a step of 5 they read "level 3"
// and a bonus of 15.
void WriteLabels(const UpgradeRow& row) {
  const int next = row.level.Value() + 1;
  const UpgradeRow::View& view = row.view;
  view.price_panel->SetActive(!row.IsAtMax());
  view.price->SetNumber(row.Price());
  view.level->text = row.IsAtMax() ? "MAX" : fmt::format("level {}", next);
  view.bonus->text = fmt::format("+{}{}", FloatText(row.step * static_cast<float>(next)), row.unit);
  if (row.hides_bonus_at_max) view.bonus->SetActive(!row.IsAtMax());
}

}  // namespace

// The level lives either in a stored cell or in a plain integer, so plain_ must be set whenever
// cell_ is null.
void SavedLevel::Raise() const {
  if (cell_) {
    cell_->Add(1);
  } else {
    ++*plain_;
  }
}

// At the maximum there is no next price to index, so the last one stands in.
int UpgradeRow::Price() const { return IsAtMax() ? prices.back() : prices[level.Value()]; }

bool UpgradeScreen::Buy(const UpgradeRow& row) {
  if (row.IsAtMax()) return false;
  // Kept from before the payment, since what is left afterwards may no longer cover a price.
  const bool affordable = row.IsAffordable(row.currency.Value());
  if (affordable) {
    if (!row.report_name.empty())
      AnalyticsHelper::Upgrade("entity", row.report_name, "buy", row.Price(), row.level.Value());
    // Payment comes before Raise because Price depends on the level: with prices 10 and 20 at
    // level 0, the reverse order would take 20.
    row.currency.Add(-row.Price());
    row.level.Raise();
    if (row.bonus_percent) *row.bonus_percent += row.step;
    SLS::Save();
    ads = true;
  } else if (row.opens_shop) {
    MenuUI::Instance->GamePurchase->Show();
  }
  Refresh();
  return affordable;
}

void UpgradeScreen::ShowInternal() {
  UIForm::ShowInternal();
  FollowCurrencies(true);
  Refresh();
}

void UpgradeScreen::HideInternal() {
  UIForm::HideInternal();
  FollowCurrencies(false);
  // The exchange clears the flag even when there is no placement, so one visit asks for at most
  // one interstitial, however many levels were bought.
  if (std::exchange(ads, false) && !placement_.empty()) AdsHelper::Instance->ShowInterstitial(std::string(placement_));
}

GameData& UpgradeScreen::Game() { return SLS::Data().Game; }

const UpdutesPrice& UpgradeScreen::Prices() { return GameC::Instance->UpdutesPrice; }

bool UpgradeScreen::EnableIfAffordable(const UpgradeRow& row, int held) {
  row.view.button->SetInteractable(row.IsAffordable(held));
  return row.IsAffordable(held);
}

void UpgradeScreen::MarkWeaponShop(bool can_buy) {
  const GameScene* scene = GameScene::Current();
  if (!scene || !scene->WeaponShop) return;
  if (can_buy) {
    scene->WeaponShop->CanBuy();
  } else {
    scene->WeaponShop->NotBuy();
  }
}

bool UpgradeScreen::IsShopIntroduced() { return MenuUI::Instance->InventoryShowButton->Owner().IsActiveSelf(); }

void UpgradeScreen::Refresh() {
  for (const UpgradeRow& row : Rows()) {
    WriteLabels(row);
    if (row.view.button) continue;  // The screen switches it itself.
    // A row with opens_shop stays pressable when the currency is short, or the press could not
    // reach the purchase screen.
    if (auto* button = row.view.price_panel->Get<engine::Button>())
      button->SetInteractable(row.opens_shop || row.IsAffordable(row.currency.Value()));
  }
  RefreshButtons();
}

void UpgradeScreen::FollowCurrencies(bool follow) {
  std::vector<StoredValue<int>*> followed;
  for (const UpgradeRow& row : Rows()) {
    // Rows paid in the same currency share one subscription; comparing addresses works because
    // rows refer to the saved values.
    if (std::ranges::find(followed, &row.currency) != followed.end()) continue;
    followed.push_back(&row.currency);
    // Removing first keeps a second show without a hide between from subscribing twice.
    row.currency.OnValueChanged.Remove(this, &UpgradeScreen::CurrencyChanged);
    if (follow) row.currency.OnValueChanged.Add(this, &UpgradeScreen::CurrencyChanged);
  }
}

}  // namespace game
