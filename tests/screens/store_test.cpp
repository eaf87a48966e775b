/*
 * Buys from the open store and checks what each purchase grants, shows and leaves pressable. The
 * fixture opens the store before each test; Take scrolls to an offer and presses it, AwaitPopUp
 * sits out the message that follows, and Leave makes sure that the game goes on after closing.
 */
#include <span>

#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/battle/start_wave_button.h"
#include "screens/rewards/gift_panel.h"
#include "screens/rewards/purchase_chest.h"
#include "screens/rewards/reward_present_starter.h"
#include "screens/rewards/timed_rewards.h"
#include "services/shop/game_purchase.h"
#include "support/game/game_fixture.h"

namespace game {
namespace {

using engine::Screen;
using engine::Vec2;

class Store : public support::GameFixture {
 protected:
  // Runs before the body of each test, so each one finds the store already open. It asserts
  // nothing, since googletest's fatal assertions can't be used in a constructor.
  Store() {
    BootBare();
    Shop().Open();
    RunFor(1);
  }

  static GamePurchase& Shop() { return *Menu().GamePurchase; }

  /// Scrolls down to the offer and presses it.
  [[nodiscard]] bool Take(std::string_view offer) {
    // Tries the press before each drag, so an offer already in reach isn't scrolled away. The
    // drags are short, 3% of the screen's height, and go one way only, so a test has to take its
    // offers in the order of the shelves.
    for (int pull = 0; pull < 12; ++pull) {
      if (ClickButton(Shop(), offer)) return true;
      Drag(Screen::Size() * Vec2(0.5F, 0.3F), Screen::Size() * Vec2(0.5F, 0.33F));
      RunFor(2);
    }
    return false;
  }

  // Waits for the message to come and then to go, because the next press must not meet it. A
  // failed assertion here ends only this helper, and the test goes on.
  void AwaitPopUp() {
    ASSERT_TRUE(RunUntil([] { return Menu().GiftPanel->IsActive(); }, 1));
    ASSERT_TRUE(RunUntil([] { return !Menu().GiftPanel->IsActive(); }, 3));
  }

  void Leave() {
    ASSERT_TRUE(ClickButton(Shop(), "close"));
    Step();
    EXPECT_EQ(engine::Clock::Scale(), 1);
    EXPECT_TRUE(WalkTo({3, 0, 0}));
  }
};

TEST_F(Store, EveryDiamondPackAndCoinPackGrantsItsGoods) {
  int diamonds = 0;
  // Leaves out the first product and adds the others up as they are bought: packs of 10 and 25
  // would show 10 and then 35.
  for (const Product& pack : std::span(products::kAll).subspan(1)) {
    ASSERT_TRUE(Take(pack.id));
    AwaitPopUp();
    EXPECT_EQ(Shop().diamond->text, std::to_string(diamonds += pack.diamonds));
    EXPECT_FALSE(AnalyticsWith(pack.id).empty());
  }
  for (int i = 0; i < std::ssize(GamePurchase::kCoinPacks); ++i) {
    Game().Coins.Set(0);
    // Exactly the price, so the purchase must bring the gems to 0 and leave the button without
    // effect. With the coins at 0 as well, the amount afterwards is the pack's alone.
    Game().PurchaseDiamond.Set(GamePurchase::kCoinPacks[i].diamonds);
    Shop().UpduteResourses();
    ASSERT_TRUE(Take("coins " + std::to_string(i)));
    AwaitPopUp();
    EXPECT_EQ(Shop().resoursPurchaseButtons[i].Reward->text, "+ " + std::to_string(Game().Coins.Value()));
    EXPECT_EQ(Game().PurchaseDiamond.Value(), 0);
    EXPECT_FALSE(Shop().moneyButtons[i]->IsInteractable());
  }
  Leave();
}

TEST_F(Store, EachChestDealsItsOwnKindsOfGoods) {
  const auto treasure = [] { return Game().Coins.Value() + Game().Dinamit.Value(); };
  const auto supplies = [] { return Game().Board.Value() + Game().Gear.Value() + Game().Food.Value(); };
  const auto open = [&](const char* chest) {
    ASSERT_TRUE(Take(chest));
    ASSERT_TRUE(RunUntil([] { return Menu().PurchaseChest->get->IsActive(); }, 10));
    ASSERT_TRUE(Click(*Menu().PurchaseChest->get));
  };
  // Enough for the three chests below, after which the first box can no longer be paid for.
  Game().PurchaseDiamond.Set(90);
  open("TREASURE");
  const int first = treasure();
  EXPECT_GT(first, 0);
  EXPECT_EQ(supplies(), 0);
  open("SUPPLIES");
  // Supplies must add nothing to the treasure won before.
  EXPECT_EQ(treasure(), first);
  EXPECT_GT(supplies(), 0);
  open("SUPPLIES");
  EXPECT_FALSE(Shop().boxes[0]->IsInteractable());
  Leave();
}

TEST_F(Store, RemovingAdvertsTakesTheBannerAwayForGood) {
  // The banner has to be seen first, or its absence after the purchase would prove nothing.
  ASSERT_TRUE(RunUntil([] { return Adverts().banner->IsActive(); }, 30));
  ASSERT_TRUE(Take(products::remove_ads.id));
  Step(2);
  EXPECT_FALSE(Adverts().banner->IsActive());
  Leave();

  Restart();
  // As long as the first wait for the banner, so one that was still allowed would have had its
  // time to show.
  RunFor(30);
  Shop().Open();
  EXPECT_FALSE(Adverts().banner->IsActive());
  EXPECT_EQ(Shop().Buttons[0].ButtonText->text, "bought");
  EXPECT_FALSE(Menu().StartWaveButton->NoAds->IsActiveSelf());
}

// Offline no cooldown could start, so the offer plays no advert and says why.
TEST_F(Store, OfflineTheFreeDiamondsOfferNoAdvertAndSayWhyNot) {
  // The second visit shows that the failed try started no cooldown: the offer can be pressed again
  // and gives the same answer. The fixture has opened the store for the first visit.
  for (int visit = 0; visit < 2; ++visit) {
    if (visit > 0) Shop().Open();
    ASSERT_TRUE(Take("free diamonds"));
    EXPECT_FALSE(WatchAdvert());
    EXPECT_EQ(Shop().dalyRewardPurchase->timer->text, "No Internet Connection");
    EXPECT_EQ(Game().PurchaseDiamond.Value(), 0);
    Leave();
  }
}

TEST_F(Store, ItsPriceButtonsFollowTheGemsWhileItIsOpenAndNoAdsOpensOnItsOffer) {
  const auto pressable = [](const std::vector<engine::Ref<engine::Button>>& buttons) {
    return std::ranges::count_if(buttons, [](const auto& button) { return button->IsInteractable(); });
  };
  EXPECT_EQ(pressable(Shop().moneyButtons) + pressable(Shop().boxes), 0);
  // The price of the first coin pack exactly. It makes one coin button pressable and all the
  // boxes, and spending it turns them all off again.
  Game().PurchaseDiamond.Set(GamePurchase::kCoinPacks[0].diamonds);  // As a gift won while it is open.
  Step();
  EXPECT_EQ(pressable(Shop().moneyButtons), 1);
  EXPECT_EQ(pressable(Shop().boxes), std::ssize(Shop().boxes));
  ASSERT_TRUE(Take("coins 0"));
  AwaitPopUp();
  EXPECT_EQ(pressable(Shop().moneyButtons) + pressable(Shop().boxes), 0);

  EXPECT_FALSE(IsReachable(Shop().Buttons[0].Button->Owner())) << "the shelves were scrolled down to the coins";
  Leave();
  // The shelves were left at the coins, so the check at the end shows that this button brings the
  // store back to its first offer.
  Menu().StartWaveButton->ShowInPeace();
  Step();
  ASSERT_TRUE(Click(*Menu().StartWaveButton->NoAds));
  Step();
  EXPECT_TRUE(IsReachable(Shop().Buttons[0].Button->Owner()));
}

}  // namespace
}  // namespace game
