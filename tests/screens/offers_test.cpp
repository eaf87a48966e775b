/*
 * Follows the offers that pay for a watched advert: the gift, the repair of doors and the
 * collecting of loot. The fixture shortens the wait between gifts and WaitForGift brings the next
 * one up, after which a test presses the offer, closes or watches the advert and checks what was
 * granted.
 */
#include "screens/rewards/offers.h"
#include "base/power/progress_energy.h"
#include "engine/scene/clock.h"
#include "screens/hud/get_all_money.h"
#include "screens/rewards/reward_present_starter.h"
#include "support/game/game_fixture.h"

namespace game {

namespace {

class Offers : public support::GameFixture {
 protected:
  void SetUp() override {
    PrepareSave([](GameData& game) { game.Buildings[1].IsBuild = true; });
    BootBare([](engine::Object& /*root*/, GameScene& scene) { scene.RewardPresentStarter->presentInterval = 20; });
  }

  // The limit of 21 seconds is just above the interval of 20 set at boot, so raising one means
  // raising the other. The extra half second lets the button come up before it is pressed.
  bool WaitForGift() {
    const bool offered = RunUntil([] { return Menu().RewardPresent->IsActive(); }, 21);
    RunFor(0.5F);
    return offered;
  }
};

TEST_F(Offers, AGiftPaysOnceForAWatchedAdvertAndGoesIfIgnored) {
  ASSERT_TRUE(WaitForGift() && ClickButton(*Menu().RewardPresent, "gift") && CloseAdvert());
  EXPECT_FALSE(Menu().RewardPresent->IsActive());
  ASSERT_TRUE(WaitForGift() && ClickButton(*Menu().RewardPresent, "gift") && WatchAdvert());
  RunFor(2);
  // The game stands still while the reward is shown and must be running again 0.6 seconds later.
  EXPECT_EQ(engine::Clock::Scale(), 0);
  RunFor(0.6F);
  EXPECT_EQ(engine::Clock::Scale(), 1);
  EXPECT_EQ(Game().Coins.Value(), 0);
  // One advert was closed early and one watched, so this is the reward of a single gift.
  EXPECT_EQ(Game().Gear.Value(), 35);

  ASSERT_TRUE(WaitForGift());
  Level().EnableInventory();
  Level().EnableInventory();
  // The gift has already been up for the half second of WaitForGift. It must last about 9.5
  // seconds and be gone at about 10.5.
  RunFor(9);
  EXPECT_TRUE(Menu().RewardPresent->IsActive());
  RunFor(1);
  EXPECT_FALSE(Menu().RewardPresent->IsActive());
}

TEST_F(Offers, GiftsGrowWithTheBase) {
  const RewardPresentStarter& gifts = *Level().RewardPresentStarter;
  Game().FireFance[0].IsBuild = Game().FireFance[1].IsBuild = Game().FireFance[3].IsBuild = true;
  Game().UpduteDamagLevel.Set(2);
  Game().MeleeCount.Set(3);
  Menu().ProgressEnergy->CurLevel = 2;
  Level().World = World::Second;
  // The sums keep the starting amount apart from what the base adds: 50 here, then 240, 250 and
  // 80.
  EXPECT_EQ(gifts.GetDinamit(), 30 + 20);
  EXPECT_EQ(gifts.GetMoney(), 100 + 140);
  EXPECT_EQ(gifts.GetFood(), 100 + 150);
  EXPECT_EQ(gifts.GetWood(), (30 + 10) * 2);
}

TEST_F(Offers, FixingAndCollectingHappenOnlyForAWatchedAdvert) {
  int fixes = 0;
  int collections = 0;
  Menu().FixAllDoor->FixDoor.Add([&] { ++fixes; });
  Menu().GetAllMoney->PickUp.Add([&] { ++collections; });
  ASSERT_TRUE(RunUntil([] { return Menu().GetAllMoney->IsActive(); }, 5));
  // The closed advert comes first. The counts run on through both rounds, so a 1 after the second
  // also says that the first added nothing.
  for (const bool watched : {false, true}) {
    Menu().FixAllDoor->Show();
    RunFor(0.5F);
    ASSERT_TRUE(Click(*Menu().FixAllDoor) && (watched ? WatchAdvert() : CloseAdvert()));
    ASSERT_TRUE(Click(*Menu().GetAllMoney) && (watched ? WatchAdvert() : CloseAdvert()));
    EXPECT_EQ(fixes, watched ? 1 : 0);
    EXPECT_EQ(collections, watched ? 1 : 0);
    EXPECT_FALSE(Menu().FixAllDoor->IsActive());
    EXPECT_EQ(engine::Clock::Scale(), 1);
  }
}

// A won wave calls all its loot to him, so an offer in the wave would be gone as soon as it was won.
TEST_F(Offers, CollectingIsOfferedForLootThatLiesOutsideAWave) {
  Menu().GetAllMoney->PickUp.Add([] {});  // As loot that lies about.
  GameC::Instance->OnBattle = true;
  RunFor(6);
  EXPECT_FALSE(IsReachable(Menu().GetAllMoney->Owner()));
  // The wait starts when the battle ends: after 2.5 seconds there is still no offer, and after 3.5
  // there must be one.
  GameC::Instance->OnBattle = false;
  RunFor(2.5F);
  EXPECT_FALSE(IsReachable(Menu().GetAllMoney->Owner())) << "loot that he is about to walk over is not worth it";
  RunFor(1);
  EXPECT_TRUE(IsReachable(Menu().GetAllMoney->Owner()));
}

}  // namespace

}  // namespace game
