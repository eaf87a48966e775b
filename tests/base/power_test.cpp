/*
 * Follows a generator through building, wrecking and repair, and watches the buildings that depend
 * on it. Furnish lays out the same small base for each case: a chain of two generators and one
 * group, hidden at first. The save decides whether the generator and the group are built already.
 * Restarts check that both the lit and the dark state are kept.
 */
#include "base/base_fixture.h"
#include "base/buildings/walk_in_shop.h"
#include "base/food/corn_farm.h"
#include "base/food/kitchen.h"
#include "base/power/building_new_build.h"
#include "base/power/transformator.h"
#include "content/templates/base/farms.h"
#include "content/templates/base/generator.h"
#include "content/templates/base/homes.h"
#include "content/templates/base/shops.h"
#include "engine/scene/clock.h"
#include "engine/ui/text.h"
#include "screens/upgrades/hero_screens.h"

namespace {

using namespace content;
using namespace engine;
using namespace game;

/// Generator 0 powers a shop, a corn farm and a kitchen, and is followed by generator 1.
void Furnish(Object& root, GameScene& scene) {
  // The 12 is the repair price in boards: the sign shows it, and a repair takes 50 boards down to
  // 38.
  Transformator& first = AddGenerator(root, {{-25, 0, 0}, 0, 0, 10}, 12, 20);
  first.nextTransformator = AddGenerator(root, {{-25, 0, 40}, 0, 1, 10});
  first.nextTransformator->SetActive(false);
  scene.transformator = {first};

  CollectionsObjects group{{AddHealShop(root, {{10, 0, -30}, 0, 2, 10}).Owner(),
                            AddCornFarm(root, {{10, 0, -15}, 0, 4, 10}).Owner(),
                            AddKitchen(root, {{10, 0, 15}, 0, 5, 10}).Owner()}};
  for (const auto& member : group.Objects) member->SetActive(false);
  scene.BuildingNewBuild = root.Add<BuildingNewBuild>();
  // The entries go by generator: the first holds the group to reveal, the second is empty.
  scene.BuildingNewBuild->Objects = {group, {}};
}

using PowerTest = BaseTest;

TEST_F(PowerTest, GeneratorRevealsItsGroupAndItsSuccessor) {
  PrepareSave([](GameData& game) { game.Gear.Edit() = 4; });
  BootBare(Furnish);
  Visit(The<Transformator>());
  Restart();
  EXPECT_FALSE(The<HealShop>().IsActive());

  Game().Gear.Set(6);
  Visit(The<Transformator>());
  // The reveal stops game time, so the results are looked at only once the clock runs again.
  EXPECT_EQ(Clock::Scale(), 0);
  ASSERT_TRUE(RunUntil([] { return Clock::Scale() == 1; }, 10));
  for (int life = 0; life < 2; ++life, Restart()) {
    EXPECT_TRUE(The<HealShop>().IsActive());
    EXPECT_TRUE(The<Kitchen>().IsActive());
    EXPECT_TRUE(The<Transformator>(1).SetResourses->IsActive());
  }
}

TEST_F(PowerTest, CarrierWrecksTheGeneratorAndItsGroupIsDarkUntilTheRepair) {
  PrepareSave([](GameData& game) {
    game.Transformators[0].IsBuild = true;
    // These are the shop, the farm and the kitchen, by the indices that Furnish gives them.
    for (const int index : {2, 4, 5}) game.Buildings[index].IsBuild = true;
    game.Board.Edit() = 50;
  });
  BootBare(Furnish);
  Visit(The<HealShop>());
  Send(WaveEnemy::kCarrier, {-50, 0, -20});
  ASSERT_TRUE(RunUntil([] { return The<Transformator>().IsDestroy; }, 20));

  // Each round ends in a restart, so the repair after the loop takes place in the third life, on a
  // wreck that came from the save.
  for (int life = 0; life < 2; ++life, Restart()) {
    EXPECT_TRUE(The<Kitchen>().IsDestroy);
    EXPECT_TRUE(The<HealShop>().NoEnergy->IsActive());
    Visit(The<HealShop>());
    EXPECT_FALSE(Menu().HealUI->IsActive());
    Visit(The<CornFarm>(), 3);
    RunFor(10);
    EXPECT_EQ(The<CornFarm>().Grown(), 0);
    EXPECT_EQ(Game().Board.Value(), 50) << "a farm without power takes no boards";
  }

  RunFor(10);
  EXPECT_EQ(The<Transformator>().textBoard->text, "12");
  Visit(The<Transformator>());
  EXPECT_EQ(Game().Board.Value(), 38);
  EXPECT_FALSE(The<Kitchen>().IsDestroy);
  EXPECT_EQ(The<CornFarm>().Grown(), 1);
  Visit(The<HealShop>());
  EXPECT_TRUE(Menu().HealUI->IsActive());

  // The hero is still at the shop with its screen open; the wreck has to close it within one
  // frame.
  The<Transformator>().SetDamag(1000);
  Step();
  EXPECT_EQ(The<Transformator>().textBoard->text, "12");
  EXPECT_FALSE(Menu().HealUI->IsActive()) << "the shop closes as it goes dark";
}

// He may stand on a generator's square before it is wrecked, or before he has boards: it takes them as soon as it
// can, without his stepping off and on.
TEST_F(PowerTest, TheGeneratorHeStandsOnTakesBoardsOnceItIsWreckedAndOnceHeHasThem) {
  PrepareSave([](GameData& game) { game.Transformators[0].IsBuild = true; });
  BootBare(Furnish);
  Visit(The<Transformator>());
  The<Transformator>().SetDamag(1000);
  RunFor(2);
  ASSERT_TRUE(The<Transformator>().IsDestroy);
  // No visit follows: from here he only stands, and two repairs bring 50 boards to 38 and then to
  // 26.
  Game().Board.Set(50);
  RunFor(3);
  EXPECT_FALSE(The<Transformator>().IsDestroy);
  EXPECT_EQ(Game().Board.Value(), 38);

  The<Transformator>().SetDamag(1000);
  RunFor(3);
  EXPECT_FALSE(The<Transformator>().IsDestroy) << "wrecked again while he stands there";
  EXPECT_EQ(Game().Board.Value(), 26);
}

}  // namespace
