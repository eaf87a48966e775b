/*
 * Covers the way of wood and gears from their source to the counter: trees and gear heaps that the
 * hero works by standing near them, and the sawmill that turns his logs into boards. The cases let
 * time pass and compare the counters with exact totals, so a loss or a double credit shows. They
 * also pin what grows back, what is gone for good and what a restart keeps.
 */
#include "base/base_fixture.h"
#include "base/pickups/flying_tokens.h"
#include "base/wood/bunch_of_gears.h"
#include "base/wood/car_gear.h"
#include "base/wood/saw_mill.h"
#include "base/wood/tree.h"
#include "content/levels/guide.h"
#include "content/templates/base/nodes.h"
#include "content/templates/base/sawmill.h"
#include "engine/scene/clock.h"
#include "screens/tutorial/tutor_step.h"

namespace {

using namespace content;
using namespace engine;
using namespace game;

void AddMill(Object& root, GameScene& scene) {
  scene.SawMill = AddSawMill(root, {{-20, 0, 0}, 0, 0, 20}, World::First, true);
}

using WoodTest = BaseTest;

TEST_F(WoodTest, TreeIsFelledPieceByPieceAndGrowsBack) {
  BootBare([](Object& root, GameScene&) { AddChoppableTree(root, {-10, 0, 0}, Foliage::kGreen); });
  auto& tree = The<Tree>();
  ASSERT_TRUE(WalkTo({-7.5F, 0, 0}));
  // The pieces go from the last index down, so part 4 falls while part 3 still stands.
  ASSERT_TRUE(RunUntil([&tree] { return !tree.parts[4]->IsActive(); }, 3));
  EXPECT_TRUE(tree.parts[3]->IsActive());
  ASSERT_TRUE(RunUntil([&tree] { return tree.IsDestroy; }, 8));
  EXPECT_EQ(Game().Wood.Value(), 10);

  RunFor(tree.spawnCD - 1);
  EXPECT_EQ(Game().Wood.Value(), 10);
  EXPECT_TRUE(All<FlyLog>().empty());
  // He has not moved: the second ten come from the same tree, felled again after its rest of
  // spawnCD.
  EXPECT_TRUE(RunUntil([] { return Game().Wood.Value() == 20; }, 12));
}

TEST_F(WoodTest, TreeFelledWhileItGrowsStaysDownForItsWholeRest) {
  BootBare([](Object& root, GameScene&) { AddChoppableTree(root, {-30, 0, 0}, Foliage::kGreen); });
  auto& tree = The<Tree>();
  ASSERT_TRUE(tree.Bit(tree.MaxHp, kZero, Hero().Owner()));
  ASSERT_TRUE(RunUntil([&tree] { return !tree.IsDestroy; }, tree.spawnCD + 1));
  // The tree is caught 0.3 seconds into its growth. That growth must stop, or the scale would rise
  // above zero during the new rest.
  RunFor(0.3F);
  ASSERT_TRUE(tree.Bit(tree.MaxHp, kZero, Hero().Owner()));
  RunFor(tree.spawnCD - 1);
  EXPECT_EQ(tree.Owner().LocalScale(), kZero);
}

TEST_F(WoodTest, GearCarRefillsButAPileIsGoneForGood) {
  BootBare([](Object& root, GameScene&) {
    AddGearCar(root, {-10, 0, 0}, 0, 2, 3);
    AddGearPile(root, {-10, 0, 20}, 7);
  });
  auto& car = The<CarGear>();
  Visit(car, 0);
  ASSERT_TRUE(RunUntil([&car] { return car.IsDestroy; }, 8));
  // A blow at a wrecked car must yield nothing, so the count stays at 6 until the refill doubles
  // it.
  car.Bit(1, kZero, Hero().Owner());
  RunFor(4);
  EXPECT_EQ(Game().Gear.Value(), 6);
  EXPECT_TRUE(RunUntil([] { return Game().Gear.Value() == 12; }, car.restartTime + 8));

  PutHero({-7.5F, 0, 20});
  EXPECT_TRUE(RunUntil([] { return Game().Gear.Value() == 20; }, 15));
  Restart();
  RunFor(1);
  EXPECT_TRUE(All<BunchOfGears>().empty());
}

TEST_F(WoodTest, SawmillTurnsEveryLogIntoABoardAlsoAcrossARestart) {
  PrepareSave([](GameData& game) { game.Wood.Edit() = 47; });
  BootBare(AddMill);
  Visit(The<SawMill>(), 0.5F);
  PutHero(kAside);
  RunFor(4);
  EXPECT_EQ(Game().Wood.Value(), 0);
  // About 14 of the 47 logs are sawn in some 4.5 seconds, roughly three a second, so twelve
  // seconds are enough for the other 33.
  EXPECT_NEAR(The<SawMill>().LogStock(), 33, 2);

  Restart();
  RunFor(12);
  EXPECT_EQ(The<SawMill>().LogStock(), 0);
  Visit(The<SawMill>(), 4);
  EXPECT_EQ(Game().Board.Value(), 47);
}

TEST_F(WoodTest, SawmillStacksFollowTheStockAndTheFastestSawStandsWhileTimeDoes) {
  PrepareSave([](GameData& game) { game.UpduteSawMillLevel.Edit() = 7; });
  BootBare(AddMill);
  auto& mill = The<SawMill>();
  const auto shown = [](const std::vector<Ref<Object>>& stacks) {
    return std::ranges::count_if(stacks, [](const Ref<Object>& stack) { return stack->IsActive(); });
  };
  Clock::SetScale(0);
  mill.AddResourses(5);
  // Five logs are too few to show a stack, while 25 show two. The same 25 as boards show three, so
  // the two lists fill at different rates.
  EXPECT_EQ(shown(mill.wood), 0);
  mill.AddResourses(20);
  Step(10);
  EXPECT_EQ(mill.LogStock(), 25);
  EXPECT_EQ(shown(mill.wood), 2);

  Clock::SetScale(1);
  Step(27);
  EXPECT_EQ(shown(mill.wood), 0);
  EXPECT_EQ(shown(mill.board), 3);
  Visit(mill, 2);
  EXPECT_EQ(shown(mill.board), 0);
}

TEST_F(WoodTest, TutorialShortcutAddsTheWoodToTheBoardStock) {
  PrepareSave([](GameData& game) {
    game.TutorStep.Edit() = static_cast<int>(TutorStep::MakeBoards);
    game.Wood.Edit() = 30;
    game.SawMile[0].HasBoard = 7;
  });
  BootBare([](Object& root, GameScene& scene) {
    AddMill(root, scene);
    AddTutor(root, scene);
  });
  Visit(The<SawMill>(), 3);
  // The 7 boards already in stock and the 30 logs make 37.
  EXPECT_EQ(Game().Board.Value(), 37);
  EXPECT_EQ(Game().Wood.Value(), 0);
}

}  // namespace
