/*
 * Enemies with habits of their own are set against the hero: carriers that go for buildings, a
 * guard tied to his post, and nests with the creatures they breed. Each test furnishes the arena
 * in the callback of Open, then moves the hero about to provoke or avoid a reaction. Results are
 * read from health, the kill counter, resources and the objects left in the scene. Where kills
 * must not come from the hero's weapon, Disarm is called right after opening.
 */
#include "base/doors/destroy_door.h"
#include "base/power/building_new_build.h"
#include "base/power/transformator.h"
#include "content/templates/actors/captives.h"
#include "content/templates/actors/mine_dwellers.h"
#include "content/templates/base/generator.h"
#include "enemies/kinds/enemy_building_destroyer.h"
#include "enemies/kinds/mine_monsters.h"
#include "screens/battle/lose_ui.h"
#include "screens/battle/pointers_ui.h"
#include "support/game/arena.h"

namespace {

using namespace support::arena;
using EnemyKinds = Arena;

TEST_F(EnemyKinds, ACarrierWalksPastTheHeroAndWrecksAGeneratorThatHeThenRepairs) {
  Ref<Transformator> generator;
  Open([&](Object& root, GameScene& scene) {
    Game().Transformators[0].IsBuild = true;
    generator = AddGenerator(root, {.position = {-40, 0, 0}, .cost = 10}, 30, /*hp=*/20);
    scene.transformator = {generator};
    scene.BuildingNewBuild = root.Add<BuildingNewBuild>();
    scene.BuildingNewBuild->Objects.resize(1);
  });
  Disarm();
  // Every round ends with the generator repaired, the hero at the origin and the kill counter at
  // zero, so the next carrier meets the same scene. The straight line from (20, 8) to the
  // generator at (-40, 0) crosses x = 0 at about z = 5.3, close by the origin.
  for (const Vec3& from : {Vec3(20, 0, 8), {-40, 0, 40}, {-70, 0, -30}}) {
    const Ref<FarmMonster> carrier = Spawn(from, WaveEnemy::kCarrier);
    ASSERT_TRUE(RunUntil([&] { return carrier->IsDestroy; }, 20));
    EXPECT_TRUE(generator->IsDestroy);
    EXPECT_EQ(Body().CurHp, Body().Hp);

    // Thirty boards cover the cost of 10; the repair then happens by standing on the pad.
    Game().Board.Set(30);
    PutHero(PadOf(*generator).Position());
    ASSERT_TRUE(RunUntil([&] { return !generator->IsDestroy; }, 10));
    PutHero(kZero);
    Game().SpawnMonsters.Set(0);
  }
}

TEST_F(EnemyKinds, ACarrierWithoutABuildingGoesOffAtTheBarrierAndHurtsWhoIsNear) {
  Open([](Object& root, GameScene&) { AddWallWithDoor(root, -25); });
  Disarm();
  Level().IsStartWave = true;  // Whose kills count.
  PutHero({-21.5F, 0, 0});
  const FarmMonster& carrier = Spawn({-50, 0, 0}, WaveEnemy::kCarrier);
  PutHero({-15, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return carrier.IsDestroy; }, 10));
  // The wall is at x = -25, so the carrier went off on its outer side, ten units or more from the
  // hero at -15, who is unhurt.
  EXPECT_LT(carrier.Position().x, -25);
  EXPECT_EQ(Body().CurHp, Body().Hp);
  EXPECT_EQ(Game().SpawnMonsters.Value(), 1);

  // Four units from the hero this time, and killed rather than arriving: he takes the full damage
  // all the same.
  FarmMonster& second = Spawn({-11, 0, 0}, WaveEnemy::kCarrier);
  Step();
  second.SetDamag(1000, nullptr, nullptr);
  EXPECT_EQ(Body().Hp - Body().CurHp, second.Damag);
}

TEST_F(EnemyKinds, ALargeWaveSendsFewCarriersAndFarApart) {
  Open([](Object&, GameScene& scene) {
    SpawnersPoints& table = scene.SpawnersPoints.front();
    table.EnemysCount = {39};
    table.EnemySpawners.front()->interval = 2;
    // Every entry of the wave is a carrier, so only the spawner's own limits can keep their number
    // down to the two expected below.
    table.EnemySpawners.front()->monsters.resize(20, WaveEnemyTemplate(WaveEnemy::kCarrier));
  });
  StartWave();
  std::map<std::uint64_t, double> arrivals;
  const double start = Clock::Now();
  ASSERT_TRUE(RunUntil(
      [&] {
        // Restores the hero at every poll, so that the wave is not cut short by his death.
        Body().UpduteHp();
        // `emplace` ignores a serial it already holds, so each carrier keeps the time at which it
        // was first seen. The map is ordered by serial, which the checks below take as the order
        // of arrival.
        for (const auto* carrier : Scenes::FindAll<EnemyBuildingDestroyer>())
          arrivals.emplace(carrier->Serial(), Clock::Now());
        return !InBattle();
      },
      150));
  ASSERT_EQ(arrivals.size(), 2U);
  // The bounds lie just under 8 and 20 seconds, to leave room for the length of a step.
  EXPECT_GT(arrivals.begin()->second - start, 7.9);
  EXPECT_GT(arrivals.rbegin()->second - arrivals.begin()->second, 19.9);
}

TEST_F(EnemyKinds, ACarrierOfAWaveIsPointedOutUntilItOrTheHeroFalls) {
  Open([](Object&, GameScene& scene) {
    SpawnersPoints& table = scene.SpawnersPoints.front();
    table.EnemysCount = {39};
    table.EnemySpawners.front()->monsters.resize(20, WaveEnemyTemplate(WaveEnemy::kCarrier));
  });
  // A reference to the live list of children, so its size follows the signs as they come and go.
  const auto& indicators = Menu().PointersUI->Owner().Children();
  StartWave();
  // Besides those of the places where the wave comes in, which come before it.
  const std::size_t signs = indicators.size();
  const auto await_carrier = [&] {
    // The comma first restores the hero's health and then yields the comparison, which is the
    // result of the poll.
    EXPECT_TRUE(RunUntil([&] { return Body().UpduteHp(), indicators.size() > signs; }, 60));
    Step();
    return indicators.size() == signs + 1 && indicators.back()->IsActive();
  };
  ASSERT_TRUE(await_carrier());
  Scenes::FindAll<EnemyBuildingDestroyer>().at(0)->SetDamag(1000, nullptr, nullptr);
  Step(2);
  EXPECT_EQ(indicators.size(), signs);

  ASSERT_TRUE(await_carrier());
  // The hero falls while the second carrier still lives, so its sign has to go for his sake and
  // not for the carrier's.
  Body().SetDamag(1000000);
  Menu().loseUI->NoThanksBtn();
  Step(2);
  EXPECT_EQ(indicators.size(), signs);
}

TEST_F(EnemyKinds, AGuardFightsNearHisPostAndGoesBackToIt) {
  Open([](Object& root, GameScene&) { AddCagedDog(root, {0, 0, 40}, {.count = 1}); });
  Disarm();
  const FarmMonster& guard = *Scenes::FindAll<FarmMonster>().front();
  const Vec3 post = guard.Position();
  RunFor(2);
  EXPECT_THAT(guard.Position(), IsNear(post, 0.1F));
  // Twelve units away is near enough to be attacked; fifty, below, is far enough for the guard to
  // give up and return within five seconds.
  PutHero(post + kRight * 12.0F);
  ASSERT_TRUE(RunUntil([] { return Body().CurHp < Body().Hp; }, 5));
  PutHero(post + kRight * 50.0F);
  RunFor(5);
  EXPECT_LT(Distance(guard.Position(), post), 3);
  EXPECT_EQ(guard.Animator->GetInt("state"), 0) << "he does not run on the spot";
}

TEST_F(EnemyKinds, ANestBreedsUpToTheCrowdLimitAndARevivalClearsItsShooters) {
  Open([](Object& root, GameScene&) {
    Spawner& nest = AddNest(root, {0, 0, -40}, 0, MineDweller::kSpitter);
    nest.dontSave = true;
    nest.spawnInterval = 0.2F;
  });
  Disarm();
  Body().CurHp = 1e6F;
  // At one birth every 0.2 seconds, 15 seconds would allow about 75, so the 30 found are the limit
  // and not a lack of time.
  RunFor(15);
  EXPECT_EQ(Scenes::FindAll<MineMonster>().size(), 30U);
  EXPECT_LT(Body().CurHp, 1e6F);
  // One of them is already dead when the revival clears the rest, and the count must still come to
  // zero.
  Scenes::FindAll<MineMonster>().front()->SetDamag(1000, nullptr, nullptr);
  Body().RewardWakeUp.Raise();
  EXPECT_EQ(Level().MonstersOnScene(0), 0);
}

TEST_F(EnemyKinds, ARatBitesAndIsShot) {
  Open();
  const FarmMonster& rat = MineDwellerTemplate(MineDweller::kRat, {.health = 3}).Spawn({0, 0, 8});
  ASSERT_TRUE(RunUntil([&] { return rat.IsDestroy; }, 6));
  EXPECT_LT(Body().CurHp, Body().Hp);
  // The rat's death is not added to the kills of a wave.
  EXPECT_EQ(Game().SpawnMonsters.Value(), 0);
}

TEST_F(EnemyKinds, ANestThatIsShotDownPaysDynamiteAndStaysARuin) {
  Ref<Spawner> nest;
  // Captures `nest` by reference, so each time it furnishes a scene the variable points to the
  // nest of that scene.
  const auto furnish = [&](Object& root, GameScene&) {
    nest = AddNest(root, {0, 0, -14}, 7, MineDweller::kRat, {.health = 0.2F});
  };
  Open(furnish);
  ASSERT_TRUE(RunUntil([&] { return Game().Dinamit.Value() == nest->resCount; }, 15));
  Restart();
  EXPECT_TRUE(nest->IsDestroy);
  EXPECT_EQ(Game().SpawnerCount.Value(), 1);
}

}  // namespace
