/*
 * Checks a defended door in a wall: who may pass, how its boards are knocked off, and how they are
 * put back by the hero, by an offer or by a freed repair man. The passage and the barrier are
 * separate components of the same door, and the number of standing boards lives in the save. Most
 * tests start from a built door with a chosen number of boards, then damage it and follow the
 * repair.
 */
#include "base/doors/door.h"
#include "base/base_fixture.h"
#include "base/doors/destroy_door.h"
#include "base/doors/door_fixer.h"
#include "content/templates/actors/captives.h"
#include "content/templates/base/walls.h"
#include "core/level/game_scene.h"
#include "enemies/kinds/enemy_security.h"
#include "engine/ui/text.h"
#include "player/hero/stature.h"
#include "player/workers/repair_man.h"
#include "screens/rewards/offers.h"

namespace {

using namespace content;
using namespace engine;
using namespace game;

class DoorTest : public BaseTest {
 protected:
  /// A wall right across the ground, with the hero inside and a built door in the middle.
  void BootWalled(int boards = 4) {
    PrepareSave([boards](GameData& game) {
      game.Doors[1].IsBuild = true;
      game.DefanceDoor[1] = boards;
    });
    BootBare([](Object& root, GameScene&) {
      AddDoor(root, {{-20, 0, 0}, 0, 1, 10}, 10, 2);
      AddPalisade(root, {-20, 0, -60}, {-20, 0, -kDoorHalfWidth});
      AddPalisade(root, {-20, 0, kDoorHalfWidth}, {-20, 0, 60});
    });
  }
};

TEST_F(DoorTest, OpensForTheHeroOnlyFromItsPowerLevel) {
  BootWalled();
  auto& door = The<Door>();
  door.openLevel = 1000;
  EXPECT_FALSE(WalkTo({-28, 0, 0}, 5));
  ASSERT_TRUE(WalkTo(kZero));

  door.openLevel = 0;
  EXPECT_TRUE(WalkTo({-28, 0, 0}, 5));
  // He is through and standing beyond it, and the door must have shut behind him.
  EXPECT_FALSE(door.IsOpen);
}

TEST_F(DoorTest, EnemyBreaksItBoardByBoardAndTheHeroMendsIt) {
  BootWalled();
  PutHero(kAside);
  auto& barrier = The<DestroyDoor>();
  EXPECT_FALSE(barrier.fixing_spot->IsActive());
  FarmMonster& enemy = Send(WaveEnemy::kShambler, {-30, 0, 20});
  // The door starts with four boards, so the count is awaited at 3, 2, 1 and 0. Until the last one
  // falls the enemy must still be on the outer side of x = -20.
  for (int standing = 3; standing >= 0; --standing) {
    ASSERT_TRUE(RunUntil([&] { return barrier.curentBoardBDestroy == standing; }, 10));
    EXPECT_LT(enemy.Position().x, -20);
    EXPECT_TRUE(barrier.fixing_spot->IsActive());
  }
  EXPECT_TRUE(RunUntil([&enemy] { return enemy.Position().x > -15; }, 5));

  Restart();
  EXPECT_TRUE(The<DestroyDoor>().IsDestroy);
  EXPECT_TRUE(The<DestroyDoor>().marker->IsActive());
  // Mending can be paid in parts. The 3 boards given here leave 7 on the label, and of the 22 that
  // follow just those 7 are taken, leaving 15.
  Game().Board.Set(3);
  Visit(The<Door>());
  The<DestroyDoor>().CheckDestroy();
  EXPECT_EQ(The<DestroyDoor>().cost->text, "7");
  Game().Board.Set(22);
  Revisit(The<Door>());
  EXPECT_EQ(Game().Board.Value(), 15);
  EXPECT_EQ(Game().DefanceDoor[1], 4);
  EXPECT_TRUE(The<DestroyDoor>().Blocks());
  EXPECT_FALSE(The<DestroyDoor>().fixing_spot->IsActive());
}

TEST_F(DoorTest, FixAllOfferPutsKnockedOffBoardsBack) {
  BootWalled();
  auto& barrier = The<DestroyDoor>();
  const Vec3 place = barrier.boards[3]->Position();
  // This much damage knocks off the last board in the list, which is why boards[3] is the one
  // watched.
  barrier.SetDamag(2);
  RunFor(2);
  EXPECT_GT(Distance(barrier.boards[3]->Position(), place), 1);

  Menu().FixAllDoor->FixDoor.Raise();
  RunFor(1);
  EXPECT_THAT(barrier.boards[3]->Position(), support::IsNear(place, 0.01F));
}

TEST_F(DoorTest, MendedBoardsStayInSightOverHisHeadWhileHePasses) {
  BootWalled();
  auto& barrier = The<DestroyDoor>();
  for (int standing = 3; standing >= 0; --standing) barrier.SetDamag(100);
  RunFor(2);
  Menu().FixAllDoor->FixDoor.Raise();
  PutHero({-14, 0, 0});
  bool opened = false;
  while (Hero().Position().x > -28) {
    // Moved by hand in steps of 0.4 with three frames each, so the boards are looked at all along
    // the way through. They must clear his head only while the door is open and he is within 2 of
    // it.
    Hero().Owner().SetPosition(Hero().Position() - Vec3(0.4F, 0, 0));
    Step(3);
    for (const auto& board : barrier.boards) {
      ASSERT_TRUE(board->Owner().IsActive());
      ASSERT_GT(board->Position().y, 0.5F) << "sunk at " << Hero().Position().x;
    }
    if (!The<Door>().IsOpen) continue;
    opened = true;
    if (Hero().Position().x < -18 && Hero().Position().x > -22) {
      EXPECT_GT(barrier.boards[0]->Position().y, stature::kHeadHeight);
    }
  }
  // Without this the height check could be skipped all the way and the test would still pass.
  EXPECT_TRUE(opened);
}

TEST_F(DoorTest, FreedRepairManMendsItForNothing) {
  PrepareSave([](GameData& game) {
    game.Doors[1].IsBuild = true;
    game.DefanceDoor[1] = 0;
  });
  BootBare([](Object& root, GameScene&) {
    AddDoor(root, {{-20, 0, 0}, 0, 1, 10});
    AddCagedRepairMan(root, {20, 0, -30}, 0, root.AddChild("home", {0, 0, -15}), {.count = 1});
  });
  // The guard has to fall before the hero can free the captive by coming to him.
  The<EnemySecurity>().SetDamag(1e6F, nullptr, nullptr);
  PutHero(The<RepairMan>().Position());
  ASSERT_TRUE(RunUntil([] { return Game().SaveRepaidMan[0]; }, 1));
  GameScene::FinishWaveAction.Raise();
  EXPECT_TRUE(RunUntil([] { return Game().DefanceDoor[1] == 4; }, 60));
  // The stock was empty from the start, so all four boards came back without any being paid for.
  EXPECT_EQ(Game().Board.Value(), 0);
}

}  // namespace
