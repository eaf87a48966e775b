#pragma once

#include <array>
#include <vector>
#include "core/forms/ui_form.h"
#include "engine/graphics/sprite.h"
#include "services/shop/products.h"

namespace engine {
class Button;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class DalyRewardPurchase;
class RewardPresentStarter;

struct GamePurchaseButton {
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Text> ButtonText;
};

struct ResoursPurchaseButton {
  engine::Ref<engine::Text> Reward;
  int Percent = 1;  // How many coin gifts its label promises.
  engine::Ref<engine::Button> Button;
};

/// The shop. A screen that finds its currency short shows it over itself; closing it gives back the time scale that
/// it found.
class GamePurchase : public UIForm {
 public:
  struct CoinPack {
    int diamonds;
    int gifts;  // It holds this many times the coin gift.
  };
  static constexpr std::array<CoinPack, 3> kCoinPacks{{{30, 3}, {150, 15}, {300, 30}}};
  static constexpr int kChestPrice = 30;

  engine::Ref<engine::Object> Panel;
  std::vector<engine::Ref<engine::Button>> boxes;
  std::vector<engine::Ref<engine::Button>> moneyButtons;
  std::vector<int> cost;                    // Of each money button.
  std::vector<GamePurchaseButton> Buttons;  // The first removes the adverts.
  std::vector<ResoursPurchaseButton> resoursPurchaseButtons;
  engine::Ref<DalyRewardPurchase> dalyRewardPurchase;
  engine::Ref<engine::Text> money, dinamit, gear, board, food, diamond;
  engine::Sprite moneyS;
  engine::Ref<game::RewardPresentStarter> RewardPresentStarter;
  engine::Ref<engine::ScrollView> Shelves;

  /// From the shop button: where the player last left it.
  void Open();
  /// From the button that offers to remove the adverts: at that offer, the first on the shelves.
  void OpenAtNoAds();
  void UpduteResourses();
  void StartButtons();

  void Buy_30_Diamonds() { TakeOffer(products::buy_30_diamonds); }
  void Buy_150_Diamonds() { TakeOffer(products::buy_150_diamonds); }
  void Buy_300_Diamonds() { TakeOffer(products::buy_300_diamonds); }
  void Buy_900_Diamonds() { TakeOffer(products::buy_900_diamonds); }
  void Buy_3000_Diamonds() { TakeOffer(products::buy_3000_diamonds); }
  void BuyNoAds();
  void Buy_x1_Money() { BuyCoins(kCoinPacks[0]); }
  void Buy_x5_Money() { BuyCoins(kCoinPacks[1]); }
  void Buy_x10_Money() { BuyCoins(kCoinPacks[2]); }
  void OpenGrayBox();
  void OpenBlueBox();

  void RemoveAds();

 private:
  void InitInternal() override;
  void ShowInternal() override;
  void HideInternal() override;

  static void TakeOffer(const Product& product);
  void UpdateBoxButton(int diamonds);
  void UpdateCoinButtons(int diamonds);
  void MarkAdsRemoved();
  void BuyCoins(CoinPack pack);
  void OpenBox(int type);

  float scale_found_ = 1;
};

}  // namespace game
