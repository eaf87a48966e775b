/*
 * Plays out the jobs of those who work for the base: lumberjacks, a repairman, a cow and the
 * farmers who come to a hotel. A test furnishes an arena, lets game time pass and polls the
 * workers' state, the stock and the saved progress within time limits. Waves reach the workers
 * either through StartWave, which begins a battle that has to end, or through StartWaveAction and
 * FinishWaveAction raised by hand, which only send the notice. Where a rescue must last, the test
 * calls Restart and looks at the scene again.
 */
#include "content/templates/actors/workers.h"
#include "core/camera/camera_mover.h"
#include "engine/graphics/camera.h"

#include "base/buildings/fermer_house.h"
#include "base/doors/destroy_door.h"
#include "base/doors/door.h"
#include "base/food/milk_farm.h"
#include "base/wood/saw_mill.h"
#include "base/wood/tree_finder.h"
#include "content/templates/actors/captives.h"
#include "content/templates/base/farms.h"
#include "content/templates/base/homes.h"
#include "content/templates/base/nodes.h"
#include "content/templates/base/sawmill.h"
#include "player/workers/fermer.h"
#include "screens/hud/fermer_counters.h"
#include "screens/travel/go_panels.h"
#include "screens/travel/vehicle_screens.h"
#include "support/game/arena.h"

namespace {

using namespace support::arena;

class Workers : public Arena {
 protected:
  /// A sawmill on the hero's side of a wall, and the trees and a gear car beyond its door.
  void OpenSawMill(int lumberjacks) {
    Open([&](Object& root, GameScene& scene) {
      Game().UpduteSawMillWorkerLevel.Set(lumberjacks);
      AddWallWithDoor(root, -30);
      scene.SawMill = AddSawMill(root, {.position = {-10, 0, 25}, .cost = 20}, World::First, /*built=*/true);
      // The trees stand at x -45 and the mill at x -10, with the wall at x -30 between them, so
      // every load has to come through the door.
      for (const float z : {-10.0F, 0.0F, 10.0F}) AddChoppableTree(root, {-45, 0, z}, Foliage::kGreen);
      AddGearCar(root, {-45, 0, 22}, 0);
    });
  }

  /// A hotel, and a farmer who appears that far from it.
  void OpenHotel(float away) {
    Open([&](Object& root, GameScene& scene) {
      Game().Hotels[0].IsBuild = true;
      scene.FermerSpawner = root.AddChild("farmers").Add<FermerSpawner>();
      // The hotel stands at z -70 and the farmer appears on the same x, so `away` is the distance
      // between them: 30 puts him at z -40, and 150 at z 80.
      scene.FermerSpawner->moveFermerSpawnersOne = {AddFarmerSpawnPoint(root, {-40, 0, away - 70}, 180)};
      scene.FermerHouses = {AddHotel(root, {.position = {-40, 0, -70}, .cost = 10}, 4, World::First)};
    });
  }

  // Logs and boards are added together, so a delivery still counts after the mill has sawn it.
  static int Timber() { return Level().SawMill->LogStock() + Level().SawMill->BoardStock(); }
};

TEST_F(Workers, LumberjacksWorkForTenMinutesThroughADoorAndAcrossWaves) {
  OpenSawMill(3);
  const std::vector<Lumberjack*> crew = Scenes::FindAll<Lumberjack>();
  ASSERT_EQ(crew.size(), 3U);
  for (int round = 0; round < 5; ++round) {
    // Emptied each round, so every man has to be seen chopping again after each wave, not just
    // once in the five rounds of 120 seconds.
    std::set<const Lumberjack*> busy;
    const int timber = Timber();
    for (int second = 0; second < 120; ++second, RunFor(1)) {
      for (const Lumberjack* man : crew) {
        if (man->State == LumberJackState::Punch) busy.insert(man);
      }
    }
    EXPECT_EQ(busy.size(), crew.size()) << round;
    EXPECT_GT(Timber(), timber) << round;
    StartWave();
    // The men change state on a frame after the wave starts, so one step has to pass before the
    // check.
    Step();
    for (const Lumberjack* man : crew) EXPECT_EQ(man->State, LumberJackState::MoveToHome);
    ASSERT_TRUE(RunUntil([] { return !InBattle(); }, 60));
  }
  EXPECT_GT(Game().Gear.Value(), 0);
}

TEST_F(Workers, ALoadKeptThroughAWaveIsAddedTo) {
  OpenSawMill(1);
  const Lumberjack& man = *Scenes::FindAll<Lumberjack>().front();
  ASSERT_TRUE(RunUntil([&] { return man.resourses == 10; }, 300));
  // Both notices go out with no frame between them, so he is interrupted with his full load of 10
  // still in hand.
  GameScene::StartWaveAction.Raise();
  GameScene::FinishWaveAction.Raise();
  ASSERT_TRUE(RunUntil([&] { return man.resourses != 10; }, 300));
  // Counts what he holds and what the mill has, so it makes no difference whether he has delivered
  // yet. Two loads give 20; had he brought the first one home alone, the sum would be 10.
  EXPECT_EQ(man.resourses + Timber(), 20);
}

TEST_F(Workers, TheRepairmanIsFreedForGoodGoesHomeAndMendsABrokenDoorOnceAWaveIsOver) {
  const auto furnish = [](Object& root, GameScene&) {
    AddWallWithDoor(root, -30);
    AddCagedRepairMan(root, {0, 0, 40}, 0, root.AddChild("home", {-10, 0, 10}), {.toughness = {.health = 0.3F}});
  };
  Open(furnish);
  PutHero({0, 0, 40});
  // The hero stands right at the cage while its guards live, and that must not free the man.
  Step(5);
  EXPECT_FALSE(Game().SaveRepaidMan[0]);
  ASSERT_TRUE(RunUntil([] { return Scenes::FindAll<FarmMonster>().empty(); }, 15));
  PutHero(Scenes::FindAll<RepairMan>().front()->Position());
  ASSERT_TRUE(RunUntil([] { return Game().SaveRepaidMan[0]; }, 1));

  const auto break_barrier = [] {
    DestroyDoor& barrier = *Scenes::FindAll<DestroyDoor>().front();
    while (!barrier.IsDestroy) barrier.SetDamag(100);
    // A Ref can be asked later whether its object still exists.
    return Ref<DestroyDoor>(barrier);
  };
  Ref<DestroyDoor> barrier = break_barrier();
  // No wave has finished yet, so even after 40 seconds the barrier must still be broken and the
  // man waiting within 1.5 of his home marker.
  RunFor(40);
  const RepairMan& man = *Scenes::FindAll<RepairMan>().front();
  EXPECT_TRUE(barrier->IsDestroy);
  EXPECT_EQ(man.State, LumberJackState::MoveToHome);
  EXPECT_LT(Distance(man.Position(), man.start->Position()), 1.5F);

  GameScene::FinishWaveAction.Raise();
  EXPECT_TRUE(RunUntil([&] { return !barrier->IsDestroy; }, 60));

  Restart();
  // The restart builds the scene anew, so the barrier has to be found and broken again. This time
  // no finish notice is raised: a man freed earlier mends it outside a wave by himself.
  barrier = break_barrier();
  EXPECT_TRUE(RunUntil([&] { return !barrier->IsDestroy; }, 60));
  EXPECT_THAT(Scenes::FindAll<FarmMonster>(), testing::IsEmpty());
}

TEST_F(Workers, ACowWithoutGuardsWalksToHerFarmAtHisTouchAndStaysThere) {
  const auto furnish = [](Object& root, GameScene&) {
    Game().Buildings[7].IsBuild = true;
    MilkFarm& farm = AddMilkFarm(root, {.position = {-30, 0, 0}, .index = 7, .cost = 10});
    farm.cows = {AddWildCow(root, {0, 0, 40}, 0, World::First, PadOf(farm), {.toughness = {.health = 0.3F}})};
  };
  Open(furnish);
  // Still 14 short of the cow, so canMove has to come without his touch. Only the next move, to
  // within 1 of her, brings him close enough to send her off.
  PutHero({0, 0, 26});
  ASSERT_TRUE(RunUntil([] { return Scenes::FindAll<Cow>().front()->canMove; }, 15));
  PutHero({0, 0, 39});
  ASSERT_TRUE(RunUntil([] { return Game().Cows[0]; }, 15));
  Restart();
  for (const Cow* cow : Scenes::FindAll<Cow>()) EXPECT_FALSE(cow->IsActive());
}

TEST_F(Workers, AFarmerIsAnnouncedReachesAHotelNearbyAndEarns) {
  OpenHotel(30);
  // The countdown is up by 50 seconds and the farmer comes at most 26 later, which is where the
  // limit of 76 in the other tests comes from.
  RunFor(50);
  EXPECT_TRUE(Menu().FermerCount->IsActive());
  ASSERT_TRUE(RunUntil([] { return !Scenes::FindAll<Fermer>().empty(); }, 26));
  EXPECT_FALSE(Menu().FermerCount->IsActive());
  ASSERT_TRUE(RunUntil([] { return Game().Hotels[0].Workers == 1; }, 10));
  const int coins = Game().Coins.Value();
  RunFor(5.1F);
  EXPECT_GT(Game().Coins.Value(), coins);
}

TEST_F(Workers, TheTourThatAnnouncesAFarmerFramesHimOnceTheFingerLifts) {
  OpenHotel(150);
  ASSERT_TRUE(RunUntil([] { return Menu().FermerCount->IsActive(); }, 50));
  // The stick is held from before the farmer appears until 4 seconds after, so the camera has to
  // keep the tour waiting and begin it within half a second of the release.
  ASSERT_TRUE(PushStick({0, 0, 1}));
  ASSERT_TRUE(RunUntil([] { return !Scenes::FindAll<Fermer>().empty(); }, 76));
  RunFor(4);
  ReleaseStick();
  const CameraMover& mover = *Level().Camera;
  ASSERT_TRUE(RunUntil([&] { return mover.CurState() == CameraState::ShowObject; }, 0.5F));
  RunFor(1.1F);
  const engine::Vec3 seen = mover.camera->WorldToViewport(Scenes::FindAll<Fermer>().front()->Position());
  // Viewport coordinates run from 0 to 1, so he must be near the middle: x from 0.35 to 0.65 and y
  // from 0.3 to 0.7.
  EXPECT_NEAR(seen.x, 0.5F, 0.15F);
  EXPECT_NEAR(seen.y, 0.5F, 0.2F);
}

TEST_F(Workers, AFarmersCountdownDoesNotFollowTheHeroIntoTheMine) {
  OpenHotel(30);
  ASSERT_TRUE(RunUntil([] { return Menu().FermerCount->IsActive(); }, 50));
  Menu().ElevatorUI->MoveToMine->Move();
  // Once the spawner is gone, nothing in the mine counts down to a farmer, so the counter must not
  // be left on screen.
  ASSERT_TRUE(RunUntil([] { return Scenes::FindAll<FermerSpawner>().empty(); }, 10));
  EXPECT_FALSE(Menu().FermerCount->IsActive());
}

TEST_F(Workers, AFarmerFarFromAHotelIsCaughtAndHisChasersTurnOnTheHero) {
  OpenHotel(150);
  ASSERT_TRUE(RunUntil([] { return !Scenes::FindAll<Fermer>().empty(); }, 76));
  const Ref<Fermer> farmer = Scenes::FindAll<Fermer>().front();
  ASSERT_TRUE(RunUntil([&] { return farmer->IsDead; }, 25));
  EXPECT_TRUE(RunUntil([] { return Scenes::FindAll<FarmMonster>().empty(); }, 30));
  EXPECT_FALSE(farmer);
  EXPECT_EQ(Game().Hotels[0].Workers, 0);
  // The HUD reads a wave's progress from this counter, so killing a farmer's chasers must leave it
  // at 0.
  EXPECT_EQ(Game().SpawnMonsters.Value(), 0);
}

}  // namespace
