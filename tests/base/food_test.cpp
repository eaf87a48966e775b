/*
 * Plays a corn farm, a milk farm and a kitchen through in a nearly empty level and checks what
 * reaches the saved counters. A case that needs a history writes it into the save first, then
 * boots with just the objects it uses and lets simulated time pass. Visits start the trades, and a
 * restart in the two farm cases shows which progress outlives the scene.
 */
#include "base/base_fixture.h"
#include "base/food/corn_farm.h"
#include "base/food/cow.h"
#include "base/food/kitchen.h"
#include "base/food/milk_farm.h"
#include "content/templates/actors/captives.h"
#include "content/templates/base/farms.h"
#include "content/templates/base/homes.h"
#include "enemies/kinds/enemy_security.h"
#include "player/character_state.h"
#include "player/squad/squad_member.h"
#include "screens/rewards/reward_present_starter.h"

namespace {

using namespace content;
using namespace engine;
using namespace game;

using FoodTest = BaseTest;

TEST_F(FoodTest, CornStartsFullOnlyAtTheFirstStartIsCollectedOnceAndGrowsAgain) {
  PrepareSave([](GameData& game) { game.Buildings[3].IsBuild = true; });
  BootBare([](Object& root, GameScene&) { AddCornFarm(root, {{-15, 0, 0}, 0, 3, 10}); });
  auto& farm = The<CornFarm>();
  EXPECT_EQ(farm.Grown(), std::ssize(farm.corns));
  Visit(farm, 0);
  farm.Get();
  ASSERT_TRUE(RunUntil([] { return Game().Food.Value() > 0; }, 3));
  EXPECT_EQ(Game().Food.Value(), std::ssize(farm.corns) * farm.cost);
  // Two and a half intervals give exactly two new corns, with half an interval of slack on either
  // side.
  RunFor(2.5F * static_cast<float>(farm.spawnTime));
  EXPECT_EQ(farm.Grown(), 2);
  EXPECT_EQ(Level().RewardPresentStarter->MaxResourses, 6);

  // The two corns grown since the collection are not kept, and the full field is not given a
  // second time.
  Restart();
  EXPECT_EQ(The<CornFarm>().Grown(), 0);
}

TEST_F(FoodTest, FreedCowGivesMilkThatIsCreditedOnceWhateverHappensDuringTheCollection) {
  BootBare([](Object& root, GameScene&) {
    MilkFarm& farm = AddMilkFarm(root, {{-15, 0, 0}, 0, 6, 10});
    // Cow 0 stands at z = -30 and cow 1 at z = 30, far enough apart that the hero frees only the
    // first.
    for (const int index : {0, 1}) {
      farm.cows.emplace_back(AddWildCow(root, {20, 0, -30.0F + 60.0F * static_cast<float>(index)}, index, World::First,
                                        PadOf(farm), {.count = 1}));
    }
  });
  auto& farm = The<MilkFarm>();
  farm.Build(10);
  Step(2);
  Cow& cow = *farm.cows[0];
  The<EnemySecurity>().SetDamag(1e6F, nullptr, nullptr);
  PutHero(cow.Position());
  ASSERT_TRUE(RunUntil([&farm] { return farm.CowsHome() == 1; }, 15));
  EXPECT_TRUE(farm.cows[1]->IsActive());
  RunFor(6.0F * static_cast<float>(farm.spawnTime));
  ASSERT_EQ(farm.Grown(), 4);

  Visit(farm, 0);
  farm.Get();
  // The second cow comes home during the collection; the credit must stay at the four portions
  // counted above.
  farm.SetCow(1);
  RunFor(3);
  EXPECT_EQ(Game().Food.Value(), 4 * farm.cost);
  EXPECT_EQ(Scenes::ActiveRoot().Find("harvest"), nullptr);

  Restart();
  EXPECT_EQ(The<MilkFarm>().CowsHome(), 2);
  EXPECT_FALSE(The<Cow>().IsActive());
}

TEST_F(FoodTest, KitchenFeedsABeatenRecruitOnlyWhileItWorksAndThereIsFood) {
  PrepareSave([](GameData& game) {
    game.Buildings[5].IsBuild = true;
    game.MeleeCount.Edit() = 1;
    game.Food.Edit() = 2;
  });
  BootBare([](Object& root, GameScene& scene) { scene.Kitchens = {AddKitchen(root, {{-20, 0, 0}, 0, 5, 10})}; });
  auto& kitchen = The<Kitchen>();
  auto& recruit = The<SquadMember>();
  // A kitchen that has lost all its health serves nothing, so both units of food outlast the five
  // seconds below.
  kitchen.SetDamag(kitchen.Hp);
  recruit.SetDamag(static_cast<int>(recruit.Hp));
  ASSERT_TRUE(RunUntil([&recruit] { return recruit.PlayerState == CharacterState::Eating; }, 10));
  RunFor(5);
  EXPECT_EQ(Game().Food.Value(), 2);

  Game().Board.Set(100);
  Visit(kitchen, 8);
  EXPECT_EQ(Game().Food.Value(), 0);
  // Two units bring him to 20 health; the hundred added next let him go on until he is up.
  EXPECT_EQ(recruit.curHp, 20);
  Game().Food.Set(100);
  EXPECT_TRUE(RunUntil([&recruit] { return !recruit.IsDead; }, 60));
}

}  // namespace
