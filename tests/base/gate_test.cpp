/*
 * Opens gates and a mine door by paying Dinamit at their squares, and checks what an opening
 * changes: the way through, the fog, the signs, the spawn points and the tutorial step. The hero
 * pays through visits, in parts if he has too little. Restarts show which results the save keeps
 * and that a door can opt out of it.
 */
#include "base/gates/gate.h"
#include "base/base_fixture.h"
#include "base/gates/gate_pieces.h"
#include "content/art/theme.h"
#include "content/levels/guide.h"
#include "content/templates/base/gates.h"
#include "content/templates/base/walls.h"
#include "enemies/spawning/spawner.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/canvas.h"
#include "screens/tutorial/tutor_step.h"

namespace {

using namespace content;
using namespace engine;
using namespace game;

using GateTest = BaseTest;

TEST_F(GateTest, BlowsUpClearsItsFogAndStaysOpen) {
  PrepareSave([](GameData& game) { game.Dinamit.Edit() = 4; });
  BootBare([](Object& root, GameScene&) {
    ui::WorldSign(root, "under the fog", {-30, 0, 5});
    ui::WorldSign(root, "before the gate", {-5, 0, 5});
    // The gate is 12 wide and fills the gap from z = -6 to z = 6 between the palisades. Its fog
    // reaches from x = -50 to x = -16, so it covers the sign at -30 but not the one at -5.
    FireFance& gate = AddGate(root, {{-15, 0, 0}, 0, 5, 10}, 12, {{-50, -20}, {-16, 20}});
    AddPalisade(root, {-15, 0, -60}, {-15, 0, -6});
    AddPalisade(root, {-15, 0, 6}, {-15, 0, 60});
    gate.newSpawnPoints = {root.AddChild("beyond", {-40, 0, 0})};
  });
  const auto way_on = [] { return Navigation::FindPath(kZero, {-30, 0, 0}).complete; };
  Visit(The<FireFance>());
  Restart();
  // Four of the price of 10 were paid before the restart, and the part payment was saved.
  EXPECT_EQ(The<FireFance>().NeedToBuild(), 6);
  EXPECT_FALSE(way_on());
  EXPECT_TRUE(The<FogOfWar>().IsActive());
  const auto shown = [](const char* name) {
    return Scenes::ActiveRoot().Find(name)->Require<WorldCanvas>().IsEnabled();
  };
  EXPECT_FALSE(shown("under the fog")) << "it would be drawn over the fog";
  EXPECT_TRUE(shown("before the gate"));

  Game().Dinamit.Set(6);
  Visit(The<FireFance>(), 4);
  // The first round checks the opening itself, the second what a restart rebuilds from the save.
  for (int life = 0; life < 2; ++life, Restart()) {
    Step(2);
    EXPECT_TRUE(All<FireFance>().empty());
    EXPECT_FALSE(The<FogOfWar>().IsActive());
    EXPECT_TRUE(shown("under the fog"));
    EXPECT_TRUE(way_on());
    EXPECT_EQ(Level().Waves().SpawnEnemyPoints.size(), 2);
  }
}

TEST_F(GateTest, OpeningCompletesOnlyTheStepThatItFinds) {
  PrepareSave([](GameData& game) {
    game.TutorStep.Edit() = static_cast<int>(TutorStep::OpenTrainFireFance);
    // Ten pays for the first gate in full; the second, at 20, stays shut, and its step must not
    // count as done.
    game.Dinamit.Edit() = 10;
  });
  BootBare([](Object& root, GameScene& scene) {
    AddTutor(root, scene);
    scene.Tutor->Steps[14] = AddGate(root, {{-15, 0, 0}, 0, 2, 10}, 8).SetResourses->Owner();
    scene.Tutor->Steps[16] = AddGate(root, {{-15, 0, 30}, 0, 3, 20}, 8).SetResourses->Owner();
  });
  Visit(The<FireFance>(), 4);
  EXPECT_EQ(Level().Tutor->curStep, TutorStep::FarmDinamitFourFireFance);
  EXPECT_TRUE(Game().OpenTrain.Value());
}

TEST_F(GateTest, MineDoorWakesItsNestsAndWithDontSaveClosesAgain) {
  BootBare([](Object& root, GameScene&) {
    UndergroundDoor& door = AddMineDoor(root, {{-15, 0, 0}, 0, 20, 5}, 8);
    door.DontSave = true;
    auto& nest = root.AddChild("nest", {-50, 0, 0}).Add<Spawner>();
    nest.StartHp = 10;
    // The interval is far longer than the test, so the one monster counted below is the nest's
    // first.
    nest.spawnInterval = 100;
    nest.spawnPoint = nest.Owner();
    nest.monster = WaveEnemyTemplate(WaveEnemy::kShambler);
    nest.undergroundDoor = door;
    door.spawners = {nest};
  });
  RunFor(1);
  EXPECT_EQ(Level().monsters, 0);
  Game().Dinamit.Set(5);
  Visit(The<UndergroundDoor>());
  EXPECT_EQ(Level().monsters, 1);

  Restart();
  EXPECT_EQ(The<UndergroundDoor>().NeedToBuild(), 5);
}

}  // namespace
