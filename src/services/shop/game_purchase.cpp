/*
 * Runs the shop screen: it spends diamonds on coins and chests, and passes offers for real money
 * to InAppPurchase, which comes back through RemoveAds and UpduteResourses once an offer is taken.
 * The saved diamond count is the state that everything here turns on. InitInternal subscribes
 * UpdateBoxButton to it, so that a change made elsewhere reaches the number and the buttons as
 * well.
 */
#include "services/shop/game_purchase.h"

#include <fmt/core.h>

#include "core/forms/stock_labels.h"
#include "core/game/game_c.h"
#include "core/save/sls.h"
#include "engine/scene/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/gift_panel.h"
#include "screens/rewards/purchase_chest.h"
#include "screens/rewards/reward_present_starter.h"
#include "screens/rewards/timed_rewards.h"
#include "services/adverts/ads_helper.h"
#include "services/shop/in_app_purchase.h"

namespace game {

namespace {

StoredValue<int>& Diamonds() { return SLS::Data().Game.PurchaseDiamond; }

}  // namespace

void GamePurchase::Open() { Show(); }

void GamePurchase::OpenAtNoAds() {
  Open();
  Shelves->ScrollToTop();
}

void GamePurchase::UpduteResourses() {
  StartButtons();
  ShowStock(*money, *dinamit, *gear, *board, *food);
}

void GamePurchase::StartButtons() {
  UpdateBoxButton(Diamonds().Value());
  for (const ResoursPurchaseButton& offer : resoursPurchaseButtons) {
    // Without a RewardPresentStarter the size of a coin gift is unknown, so the offer is locked
    // and shows "?". Percent is a plain multiplier: a gift of 50 and a Percent of 3 show "+ 150".
    offer.Button->SetInteractable(static_cast<bool>(RewardPresentStarter));
    offer.Reward->text =
        RewardPresentStarter ? fmt::format("+ {}", RewardPresentStarter->GetMoney() * offer.Percent) : "?";
  }
  if (SLS::Data().Game.NoAds.Value()) MarkAdsRemoved();
  UpdateCoinButtons(Diamonds().Value());
}

void GamePurchase::BuyNoAds() {
  // Must be set before the offer is made: a store may call back within the call, as LocalStore
  // does, and GrantProduct reads the flag to decide whether to report the payment.
  GameC::Instance->InAppPurchase->pushTheButton = true;
  TakeOffer(products::remove_ads);
}

void GamePurchase::OpenGrayBox() { OpenBox(PurchaseChest::kGray); }

void GamePurchase::OpenBlueBox() { OpenBox(PurchaseChest::kBlue); }

void GamePurchase::RemoveAds() {
  AdsHelper::Instance->DisableAds();
  // The stored flag is what InitInternal and StartButtons read to mark the offer as bought again
  // in later levels and sessions.
  SLS::Data().Game.NoAds.Set(true);
  SLS::Save();
  MarkAdsRemoved();
}

void GamePurchase::InitInternal() {
  dalyRewardPurchase->Init();
  Diamonds().OnValueChanged.Remove(this, &GamePurchase::UpdateBoxButton);  // Every level initialises it anew.
  Diamonds().OnValueChanged.Add(this, &GamePurchase::UpdateBoxButton);
  Panel->SetActive(true);
  if (SLS::Data().Game.NoAds.Value()) MarkAdsRemoved();
}

void GamePurchase::ShowInternal() {
  // Read before the base class shows the form, and only if the shop is not open yet; showing it
  // twice would otherwise replace the scale to give back with the one in force while it is open.
  if (!IsActive()) scale_found_ = engine::Clock::Scale();
  UIForm::ShowInternal();
  dalyRewardPurchase->Show();
  UpduteResourses();
}

// The exchange and the trap workshop hold time while they are open, and so does the shop over them.
void GamePurchase::HideInternal() {
  UIForm::HideInternal();
  dalyRewardPurchase->Hide();
  engine::Clock::SetScale(scale_found_);
}

void GamePurchase::TakeOffer(const Product& product) { GameC::Instance->InAppPurchase->TakeOffer(product); }

void GamePurchase::UpdateBoxButton(int diamonds) {
  for (const auto& box : boxes) box->SetInteractable(diamonds >= kChestPrice);
  diamond->SetNumber(diamonds);
  UpdateCoinButtons(diamonds);
}

void GamePurchase::UpdateCoinButtons(int diamonds) {
  // `cost` needs an entry for each money button, since at() throws past its end.
  for (std::size_t i = 0; i < moneyButtons.size(); ++i) moneyButtons[i]->SetInteractable(cost.at(i) < diamonds);
}

void GamePurchase::MarkAdsRemoved() {
  MenuUI::Instance->StartWaveButton->NoAds->SetActive(false);
  // The removal of adverts has to stay first in Buttons, and the list must not be empty, or at()
  // throws.
  const GamePurchaseButton& offer = Buttons.at(0);
  offer.ButtonText->text = "bought";
  offer.Button->SetInteractable(false);
}

void GamePurchase::BuyCoins(CoinPack pack) {
  // The balance is checked again here, whatever state the button was in. If it falls short,
  // nothing is spent and only the display is refreshed.
  if (RewardPresentStarter && Diamonds().Value() >= pack.diamonds) {
    // With a gift of 50 coins, the pack {30, 3} gives 150 coins for 30 diamonds.
    const int coins = pack.gifts * RewardPresentStarter->GetMoney();
    SLS::Data().Game.Coins.Add(coins);
    Diamonds().Add(-pack.diamonds);
    MenuUI::Instance->GiftPanel->Inform(coins, moneyS);
  }
  UpduteResourses();
}

void GamePurchase::OpenBox(int type) {
  // Exactly 30 diamonds are enough and leave none, which matches the test in UpdateBoxButton.
  if (Diamonds().Value() < kChestPrice) return;
  MenuUI::Instance->PurchaseChest->Reward(type);
  Diamonds().Add(-kChestPrice);
}

}  // namespace game
