/*
 * Checks that chests pay out exactly what they hold, whatever interrupts the reveal. Each test
 * starts in a bare scene with the weapon shop open; a purchase, an advert or a direct call starts
 * a reveal, and Collect waits for its button and takes the loot. Restart plays the part of
 * quitting the game, after which the cards, coins and diamonds are counted again from the save.
 * The last test covers the small pop-up for a single reward, which can also end a level.
 */
#include "core/game/states.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/rewards/purchase_chest.h"
#include "screens/rewards/reward_cards.h"
#include "screens/rewards/reward_one_place_ui.h"
#include "screens/rewards/rewarded_chest_ui.h"
#include "screens/rewards/timed_rewards.h"
#include "screens/rewards/weapon_chest_ui.h"
#include "support/game/game_fixture.h"

namespace game {
namespace {

class Chests : public support::GameFixture {
 protected:
  Chests() {
    BootBare();
    Shop().Show();
    RunFor(1);
  }

  static WeaponChestUI& Shop() { return *Menu().WeaponChestUI; }
  static RewardedChestUI& Reveal() { return *Menu().RewardedChestUI; }

  // Sums over all weapons, so a test need not know which of them the cards went to.
  static int CardsHeld() {
    int cards = 0;
    for (const WeaponCharacteristic& weapon : Game().weaponCharacteristics) cards += weapon.CardHave;
    return cards;
  }

  /// Returns the seconds of game time until the loot could be taken.
  double Collect() {
    const double start = engine::Clock::Now();
    EXPECT_TRUE(RunUntil([] { return Reveal().rewardBtn->IsActive(); }, 30));
    const double seconds = engine::Clock::Now() - start;
    EXPECT_TRUE(Click(*Reveal().rewardBtn));
    // The game's own buttons come back only if taking the loot has closed the reveal.
    EXPECT_TRUE(Menu().GameButtons->IsActive());
    return seconds;
  }
};

TEST_F(Chests, AChestIsBoughtDealsItsCardsAndCanBeSkippedWithoutLoss) {
  // One entry of the chest is its gold, which is counted apart; the others are a card each.
  const int cards = std::ssize(Shop().gray->Rewarded) - 1;
  // Enough for two chests at 30 each. The second click below must fail even so, because the first
  // chest is already being revealed.
  Game().Diamond.Set(60);
  ASSERT_TRUE(ClickButton(Shop(), "CHEST"));
  EXPECT_FALSE(ClickButton(Shop(), "CHEST"));
  const double unhurried = Collect();
  EXPECT_EQ(CardsHeld(), cards);
  // The 30 diamonds left do not stretch to the blue chest.
  EXPECT_FALSE(Shop().blueButton->IsInteractable());

  ASSERT_TRUE(ClickButton(Shop(), "CHEST"));
  ASSERT_TRUE(RunUntil([] { return Reveal().SkipBtn->IsActive(); }, 3));
  ASSERT_TRUE(Click(*Reveal().SkipBtn));
  // The wait for the skip button, up to 3 seconds, is not part of this second measurement. Asking
  // for more than 3 seconds less therefore shows that the whole reveal was shorter, that wait
  // included.
  EXPECT_LT(Collect(), unhurried - 3);

  Restart();
  EXPECT_EQ(CardsHeld(), 2 * cards);
  EXPECT_EQ(Game().Coins.Value(), 2 * Shop().gray->Gold);
  EXPECT_EQ(Game().Diamond.Value(), 0);
}

TEST_F(Chests, AQuitAtAnyMomentOfARevealGrantsEveryCardOnce) {
  const int cards = std::ssize(Shop().gray->Rewarded) - 1;
  const int gold = Shop().gray->Gold;
  int bought = 0;
  // From a quit before a single frame has run to one long into the reveal. The totals add up over
  // the loop, so after the third chest exactly 3 * cards are due, and a card lost or granted twice
  // would show.
  for (const float seconds : {0.0F, 1.4F, 1.7F, 2.5F, 4.0F, 15.0F}) {
    SCOPED_TRACE(seconds);
    Game().Diamond.Set(30);
    Shop().BuyChest();
    ++bought;
    RunFor(seconds);
    Restart();
    EXPECT_EQ(CardsHeld(), bought * cards);
    EXPECT_EQ(Game().Coins.Value(), bought * gold);
    EXPECT_EQ(Game().Diamond.Value(), 0);
  }
}

TEST_F(Chests, AQuitBeforeAResourceChestIsOpenGrantsItsCards) {
  Menu().PurchaseChest->Reward(PurchaseChest::kBlue);
  Restart();
  // Which resources the chest deals is left open, so any of the three will do.
  EXPECT_GT(Game().Board.Value() + Game().Gear.Value() + Game().Food.Value(), 0);
}

TEST_F(Chests, ALockedChestGivesAllCardsToItsWeaponAndPaysItsDiamonds) {
  using enum RewardType;
  auto& chest = Make([](engine::Object&) {}).Add<RewardChest>();
  chest.Rewarded = {CardGray, Diamonds, CardPurp};
  chest.Diamonds = 7;
  chest.Type = ChestType::five;
  Reveal().ShowRewarded(chest, 3);
  // The reveal has to work from what it took in ShowRewarded, since the chest is gone before the
  // animation has run.
  chest.Owner().Destroy();
  Reveal().FinishAnim();  // The animation will send it a second time.
  Collect();
  // The two cards differ in colour, yet both go to weapon 3. The diamonds must come to 7 and not
  // 14, although the end of the animation is signalled twice.
  EXPECT_EQ(Game().weaponCharacteristics[3].CardHave, 2);
  EXPECT_EQ(Game().Diamond.Value(), 7);
}

TEST_F(Chests, TheFreeChestOpensOnlyForAWatchedAdvert) {
  ASSERT_TRUE(ClickButton(Shop(), "free chest") && CloseAdvert());
  // Time for a reveal to start by mistake after the advert was closed early; the button must then
  // still work for a second try.
  RunFor(2);
  EXPECT_FALSE(Reveal().IsActive());
  ASSERT_TRUE(ClickButton(Shop(), "free chest") && WatchAdvert());
  Collect();
  EXPECT_GT(CardsHeld(), 0);
}

// Without the time the cooldown could not start, and the diamonds could be claimed again at once.
TEST_F(Chests, OfflineTheDailyDiamondsAreNotPaidAndSayWhyNot) {
  ASSERT_TRUE(ClickButton(Shop(), "daily"));
  RunFor(3);
  EXPECT_FALSE(Shop().dalyReward->button->IsInteractable());
  EXPECT_EQ(Game().Diamond.Value(), 0);
  EXPECT_TRUE(Shop().dalyReward->offline->IsActive());
  EXPECT_FALSE(Shop().dalyReward->ad->IsActive() || Shop().dalyReward->free->IsActive());
  // The refusal must leave game time running at its normal rate.
  EXPECT_EQ(engine::Clock::Scale(), 1);
}

}  // namespace
TEST_F(Chests, TheSingleRewardShowsTheFirstEntryAndClosingItEndsOnlyADecidedLevel) {
  Shop().Hide();
  RewardOnePlaceUI& pop_up = *engine::Scenes::FindAll<RewardOnePlaceUI>().at(0);
  auto& chest = Make([](engine::Object&) {}).Add<RewardChest>();
  chest.Gold = 40;
  chest.Diamonds = 7;
  std::vector<LevelResult> results;
  GameC::Instance->OnLevelEnd.Add(chest, [&](LevelResult result) { results.push_back(result); });

  // Diamonds come first, so the pop-up must show 7 and not the 40 gold.
  chest.Rewarded = {RewardType::Diamonds, RewardType::Gold};
  pop_up.ShowReward(chest);
  EXPECT_EQ(pop_up.count->text, "7");
  EXPECT_EQ(pop_up.reward->sprite, pop_up.icons[1]);
  RunFor(1);
  ASSERT_TRUE(ClickButton(pop_up, "COLLECT"));
  EXPECT_FALSE(pop_up.IsActive());
  // No level has been won or lost yet, so closing the pop-up must report nothing.
  EXPECT_THAT(results, testing::IsEmpty());

  chest.Rewarded = {RewardType::Gold};
  // Now the level is decided, and closing the pop-up has to report the loss exactly once.
  State::Start<LoseState>();
  pop_up.ShowReward(chest);
  EXPECT_EQ(pop_up.count->text, "40");
  pop_up.ClosePanel();
  EXPECT_THAT(results, testing::ElementsAre(LevelResult::Lose));
}

}  // namespace game
