/*
 * Runs reward boxes, boss boxes and loose pickups in a bare scene and compares what lands in the
 * save with what was offered. Most tests boot a scene holding the one object they need, put the
 * hero on it, let the clock run through the opening or the advert, then read the stock counters.
 * Time matters throughout: a visit has to last long enough to fill a box, and payment arrives
 * after the opening, so counters are read after a further run.
 */
#include <string>
#include <vector>

#include "base/base_fixture.h"
#include "base/boxes/boss_box.h"
#include "base/boxes/reward_box.h"
#include "base/boxes/reward_box_weapon_purchase.h"
#include "base/pickups/pick_up_token.h"
#include "base/pickups/pick_ups.h"
#include "content/templates/actors/tokens.h"
#include "content/templates/base/boxes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/hud/get_all_money.h"
#include "screens/rewards/reward_chest.h"
#include "screens/rewards/reward_present_starter.h"
#include "screens/rewards/rewarded_chest_ui.h"

namespace {

using namespace content;
using namespace engine;
using namespace game;

using BoxTest = BaseTest;

TEST_F(BoxTest, PaysExactlyWhatItsLabelSays) {
  BootBare([](Object& root, GameScene&) { AddFirstBox(root, {-10, 0, 0}, 0, 0); });
  auto& box = The<RewardBox>();
  for (const std::vector<int>& rewards : {std::vector{100, 25, 3, 4}, std::vector{7, 3, 0, 0, 9}}) {
    // The same box is opened twice, so these four counters go back to zero to let the second round
    // be compared with its own row alone.
    for (StoredValue<int>* stock : {&Game().Coins, &Game().Board, &Game().Dinamit, &Game().Gear}) stock->Set(0);
    box.rewards = rewards;
    box.SetActive(true);
    Revisit(box, 8);
    EXPECT_EQ(Game().Coins.Value(), rewards[RewardBox::kCoins]);
    EXPECT_EQ(Game().Board.Value(), rewards[RewardBox::kBoards]);
    EXPECT_EQ(Game().Dinamit.Value(), rewards[RewardBox::kDynamite]);
    EXPECT_EQ(Game().Gear.Value(), rewards[RewardBox::kGears]);
    EXPECT_FALSE(box.IsActive());
    EXPECT_TRUE(All<PickUpToken>().empty());
  }
  // Food is left out of the reset because one row alone has a fifth entry: the first adds nothing
  // and the second adds 9.
  EXPECT_EQ(Game().Food.Value(), 9);
}

TEST_F(BoxTest, FirstBoxCompletesOnlyItsOwnStep) {
  PrepareSave([](GameData& game) { game.TutorStep.Edit() = static_cast<int>(TutorStep::OpenFirstBox); });
  BootBare([](Object& root, GameScene& scene) {
    AddFirstBox(root, {-10, 0, 0}, 5, 5);
    AddTutor(root, scene);
  });
  Visit(The<RewardBox>(), 0);
  ASSERT_TRUE(RunUntil([] { return The<RewardBox>().IsOpen; }, 2));
  // The step is completed by hand while the box is open but has yet to finish paying. Whatever the
  // box does in the rest of its run must then leave the tutorial where it stands, instead of
  // pushing it a second step on.
  ASSERT_TRUE(Tutor::Complete(TutorStep::OpenFirstBox));
  RunFor(8);
  EXPECT_TRUE(Tutor::IsAt(TutorStep::BuildingTransformator));
}

TEST_F(BoxTest, AdvertBoxPaysOnlyForAWatchedAdvertAndComesBack) {
  BootBare([](Object& root, GameScene& scene) {
    scene.RewardPresentStarter->Money = 80;
    scene.RewardPresentStarter->Gear = 10;
    AddRewardBox(root, {-10, 0, 0});
  });
  auto& box = The<RewardBox>();
  RunFor(3);
  // A stay of 0.5 is too short to bring up the advert, and leaving empties the fill; the 1.2 used
  // below is enough.
  Visit(box, 0.5F);
  PutHero(kAside);
  EXPECT_EQ(box.fill->fill, 0);

  Visit(box, 1.2F);
  ASSERT_TRUE(CloseAdvert());
  PutHero(kAside);
  EXPECT_FALSE(box.IsActive());
  ASSERT_TRUE(RunUntil([&box] { return box.IsActive(); }, 61));
  EXPECT_EQ(Game().Coins.Value(), 0);

  // Copied before the visit, so the payout is held to the label the player saw on stepping in.
  const std::string promised = box.firstRes->text;
  Visit(box, 1.2F);
  ASSERT_TRUE(WatchAdvert());
  RunFor(7);
  EXPECT_GT(Game().Coins.Value(), 0);
  EXPECT_EQ(std::to_string(Game().Coins.Value()), promised);
}

TEST_F(BoxTest, AnAdvertBoxThatComesBackUnderTheHeroWaitsUntilHeStepsOnAnew) {
  BootBare([](Object& root, GameScene& /*scene*/) { AddRewardBox(root, {-10, 0, 0}); });
  auto& box = The<RewardBox>();
  RunFor(3);
  Visit(box, 1.2F);
  ASSERT_TRUE(CloseAdvert());
  ASSERT_FALSE(box.IsActive());
  ASSERT_TRUE(RunUntil([&box] { return box.IsActive(); }, 61));
  // Longer than the 1.2 that brought up the first advert, so an empty fill here shows that
  // standing on since before the return does not count.
  RunFor(2);
  EXPECT_FALSE(Adverts().Showing().has_value());
  EXPECT_EQ(box.fill->fill, 0);
  Revisit(box, 1.2F);
  EXPECT_TRUE(Adverts().Showing().has_value());
  ASSERT_TRUE(CloseAdvert());
}

TEST_F(BoxTest, DiamondBoxPaysBothKinds) {
  BootBare([](Object& root, GameScene&) { AddDiamondBoxes(root, {{-10, 0, 0}}, 14, 5); });
  RunFor(3);
  Visit(The<RewardBoxWeaponPurchase>(), 1.2F);
  ASSERT_TRUE(WatchAdvert());
  RunFor(7);
  PutHero(kAside);
  EXPECT_EQ(Game().Diamond.Value(), 14);
  EXPECT_EQ(Game().PurchaseDiamond.Value(), 5);
  EXPECT_TRUE(RunUntil([] { return The<RewardBoxWeaponPurchase>().IsActive(); }, 60));
}

TEST_F(BoxTest, BossBoxOpensInBattleAndGivesThePartAndTheChest) {
  BootBare();
  BossBox& box = BossBoxTemplate({.cards = {RewardType::Gold}, .gold = 50}, 0).Spawn({-10, 0, 0});
  box.TrainPart = tokens::TrainPart(1);
  GameC::Instance->OnBattle = true;
  Visit(box, 2);
  EXPECT_TRUE(Game().TrainParts[1]);
  ASSERT_TRUE(RunUntil([] { return Menu().RewardedChestUI->IsActive(); }, 3));
  Step();
  EXPECT_TRUE(All<BossBox>().empty());
}

TEST_F(BoxTest, AQuitBetweenABossBoxsPartAndItsChestKeepsTheCards) {
  BootBare();
  BossBox& box = BossBoxTemplate({.cards = {RewardType::CardGray, RewardType::Gold}, .gold = 50}, 3).Spawn({-10, 0, 0});
  box.TrainPart = tokens::TrainPart(1);
  Visit(box, 2);
  // Pins the moment under test: the train part is already saved and the chest is not yet on
  // screen. Restarting in this gap must still leave the card for weapon 3 and the 50 gold in the
  // save.
  ASSERT_TRUE(Game().TrainParts[1] && !Menu().RewardedChestUI->IsActive());
  Restart();
  EXPECT_EQ(Game().weaponCharacteristics[3].CardHave, 1);
  EXPECT_EQ(Game().Coins.Value(), 50);
}

TEST_F(BoxTest, DistantLootComesWhenCalledAndEveryKindReachesItsCounter) {
  BootBare();
  const Vec3 far{-40, 1, 0};
  tokens::Money().Spawn(far).Drop(7, 300);
  tokens::Lighter().Spawn(far).Drop(2, 300);
  tokens::TrainPart(0).Spawn(far).Drop(1, 300);
  tokens::PickUpWeapon(1).Spawn(far).Drop(1, 300);
  Step(2);
  Menu().GetAllMoney->PickUp.Raise();
  RunFor(1.5F);
  // At this moment the money is in and the weapon is still on its way, so the kinds are not
  // collected all at once; the wait below gives the rest time to arrive.
  EXPECT_TRUE(The<Money>().IsCollected());
  EXPECT_FALSE(The<PickUpWeapon>().IsCollected());

  EXPECT_TRUE(RunUntil([] { return All<PickUpToken>().empty(); }, 8));
  EXPECT_EQ(Game().Coins.Value(), 7);
  EXPECT_EQ(Game().Dinamit.Value(), 2);
  EXPECT_EQ(Game().CurWeapon.Value(), 1);
}

}  // namespace
