/*
 * Trades coins for other resources at a fixed rate and repaints the stock counts when the sheet
 * opens and after each trade.
 */
#include "screens/upgrades/resource_exchange_ui.h"

#include "core/forms/stock_labels.h"
#include "core/save/sls.h"
#include "engine/ui/text.h"
#include "screens/hud/menu_ui.h"
#include "services/adverts/ads_helper.h"
#include "services/shop/game_purchase.h"

namespace game {

void ResourceExchangeUI::UpduteResourses() {
  ShowStock(*money, *dinamit, *gear, *board, *food);
  log->SetNumber(SLS::Data().Game.Wood.Value());
}

void ResourceExchangeUI::ShowInternal() {
  UIForm::ShowInternal();
  UpduteResourses();
}

void ResourceExchangeUI::HideInternal() {
  UIForm::HideInternal();
  AdsHelper::Instance->ShowInterstitial("exchange");
}

// With 69 coins nothing is traded and the purchase screen opens; with 70 the coins drop to 0 and
// the chosen stock grows by 10.
void ResourceExchangeUI::Buy(ResoursesType type) {
  GameData& game = SLS::Data().Game;
  if (game.Coins.Value() < kPrice) {
    MenuUI::Instance->GamePurchase->Show();
    return;
  }
  game.Coins.Add(-kPrice);
  game.Stock(type).Add(kAmount);
  UpduteResourses();
}

}  // namespace game
