/*
 * Lets the fully built first world run for minutes of game time to see that its people, cows and
 * enemies find their way through the real layout. SetUp boots a prepared save and lets it settle.
 * The tests then fell, wreck or send off something and wait, under a time limit, for the world to
 * put it right or for the walker to arrive. WinWave is shared by the tests that need a wave fought
 * to its end.
 */
#include "base/buildings/fermer_house.h"
#include "base/doors/destroy_door.h"
#include "base/food/cow.h"
#include "base/power/transformator.h"
#include "content/levels/outline.h"
#include "content/templates/actors/workers.h"
#include "enemies/kinds/enemy_security.h"
#include "player/squad/squad_member.h"
#include "player/workers/fermer.h"
#include "support/game/arena.h"
#include "support/game/built_world.h"

namespace {

using namespace support::arena;

/// The real first world, fully built, where the layout can get in everybody's way.
class PeopleOfTheFarm : public Arena {
 protected:
  void SetUp() override {
    PrepareSave(support::BuildFirstWorld);
    Boot();
    // With the spawner off no more farmers come by themselves, so a test can follow the one that
    // it places.
    Level().FermerSpawner->SetEnabled(false);
    PutHero(At(0, 44));
    RunFor(12);
  }

  /// The hero cannot fall, and whoever is still alive after half a minute is struck down.
  void WinWave() {
    Body().CurHp = 1e6F;
    StartWave();
    RunFor(30);
    // RunUntil calls this again and again, so enemies that appear after one round of blows are
    // struck in a later one. Those with an EnemySecurity are spared, and the wave has to end while
    // they stand.
    const auto strike_down = [] {
      for (FarmMonster* monster : Scenes::FindAll<FarmMonster>()) {
        if (!monster->Sibling<EnemySecurity>()) monster->SetDamag(1e9F, nullptr, nullptr);
      }
      return !InBattle();
    };
    ASSERT_TRUE(RunUntil(strike_down, 300));
  }
};

TEST_F(PeopleOfTheFarm, EveryLumberjackDeliversRoundAfterRoundAlsoAfterAWave) {
  std::map<const Lumberjack*, int> deliveries;
  std::map<const Lumberjack*, int> loads;
  const std::vector<Lumberjack*> crew = Scenes::FindAll<Lumberjack>();
  ASSERT_EQ(crew.size(), 3U);
  for (int stint = 0; stint < 2; ++stint) {
    if (stint == 1) WinWave();
    deliveries.clear();
    for (int second = 0; second < 300; ++second, RunFor(1)) {
      // A load that has shrunk since the last look counts as one delivery: 0, 5, 10, 0 gives one,
      // at the last step. The exchange stores the new load and hands back the old, which starts at
      // 0.
      for (const Lumberjack* man : crew) deliveries[man] += std::exchange(loads[man], man->resourses) > man->resourses;
    }
    for (const Lumberjack* man : crew) EXPECT_GE(deliveries[man], 3) << stint;
  }
}

TEST_F(PeopleOfTheFarm, TheRepairmanMendsEveryDoor) {
  std::vector<DestroyDoor*> barriers = Scenes::FindAll<DestroyDoor>();
  std::erase_if(barriers, [](const DestroyDoor* barrier) { return !barrier->IsActive(); });
  ASSERT_EQ(barriers.size(), 4U);
  // Blows go on until the door reports itself destroyed, so the test does not depend on how strong
  // a door is.
  for (DestroyDoor* barrier : barriers) {
    while (!barrier->IsDestroy) barrier->SetDamag(100);
  }
  EXPECT_TRUE(RunUntil([&] { return std::ranges::none_of(barriers, &DestroyDoor::IsDestroy); }, 200));
}

TEST_F(PeopleOfTheFarm, TheWholeSquadFindsItsSeatsAndComesBack) {
  const std::vector<Ref<PlayerBase>> squad = Hero().Pocs;
  ASSERT_EQ(squad.size(), kSquadPlaces + 1);
  Game().Food.Set(10000);
  for (const auto& member : squad) member->SetDamag(static_cast<int>(member->Hp));
  // Being near his post is not enough: one who still lies dead there does not count as back.
  const auto at_post = [](const Ref<PlayerBase>& member) {
    return !member->IsDead && Distance(member->Position(), member->BasePos->Position()) < 1.5F;
  };
  EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(squad, at_post); }, 200));
}

TEST_F(PeopleOfTheFarm, AFarmerLeftAloneReachesAHotelFromEverySpawnPoint) {
  for (const auto& point : Level().FermerSpawner->moveFermerSpawnersOne) {
    const Ref<Fermer> farmer = point->fermer.SpawnUnder(*point->fermerPos);
    // The Ref empties when the farmer's object goes, and that is what counts as having arrived.
    EXPECT_TRUE(RunUntil([&] { return !farmer; }, 60));
  }
}

TEST_F(PeopleOfTheFarm, EachCowFindsTheFarm) {
  for (Cow* cow : Scenes::FindAll<Cow>()) {
    if (!cow->cowFerm || cow->world != World::First) continue;
    // Copied beforehand, so that the wait and the failure message do not have to read it from the
    // cow later.
    const int index = cow->index;
    Step(2);
    // The guards hang in the cow's own object tree. They are felled before the hero is put beside
    // her.
    for (FarmMonster* guard : cow->Owner().GetAllInTree<FarmMonster>()) guard->SetDamag(1e6F, nullptr, nullptr);
    PutHero(cow->Position());
    EXPECT_TRUE(RunUntil([&] { return Game().Cows[index]; }, 40)) << index;
  }
}

TEST_F(PeopleOfTheFarm, ACarrierFromAnySpawnPointGoesOffAndSomeWreckABuilding) {
  // Counts anew at each call. It is asked once, after the last carrier, because a single one may
  // end its walk without wrecking anything.
  const auto wrecks = [] { return std::ranges::count_if(Scenes::FindAll<RepairableBuilding>(), &Building::IsDestroy); };
  for (const auto& point : Level().Waves().SpawnEnemyPoints) {
    const Ref<FarmMonster> carrier = Spawn(point->Position(), WaveEnemy::kCarrier, {.health = 1000});
    Body().CurHp = 1e6F;
    EXPECT_TRUE(RunUntil([&] { return carrier->IsDestroy || carrier->StateBot == CharacterState::Fight; }, 60));
    carrier->Owner().Destroy();
    // The carrier was removed by hand, so the count of enemies is set back before the next one is
    // spawned.
    Game().SpawnMonsters.Set(0);
  }
  EXPECT_GT(wrecks(), 0);
}

TEST_F(PeopleOfTheFarm, AWavePastTheEndOfEitherTableIsFoughtAndWon) {
  constexpr int kLateWave = 400;
  for (const World world : {World::First, World::Second}) {
    Game().World.Set(world);
    Game().Level.Set(kLateWave);
    Game().LevelTwoWorlds.Set(kLateWave);
    // The restart comes after the world and both wave numbers are set, so the level is built from
    // them.
    Restart();
    // Wave 400 lies beyond the table, so its last entry must be used rather than one past its end.
    EXPECT_EQ(Level().WaveEnemyCount(), Level().Waves().EnemysCount.back());
    WinWave();
    // Each world has its own wave number, and the one being played must go from 400 to 401.
    EXPECT_EQ((world == World::First ? Game().Level : Game().LevelTwoWorlds).Value(), kLateWave + 1);
    EXPECT_TRUE(Menu().StartWaveButton->IsActive());
  }
}

}  // namespace
