/*
 * Covers the ways between places: the train, the elevator down to the mine, the lift and the
 * trolley, and the pointer that leads to the mine head. The first cases set the stored progress,
 * open a panel and check which parts of it show, stepping two frames wherever the scene changes.
 * The last two steer the hero by the pointer alone, turning its place on the screen into a push of
 * the stick, from several starts in the canyon.
 */
#include "base/buildings/set_resourses.h"
#include "base/gates/gate.h"
#include "base/travel/elevator.h"
#include "content/levels/canyon.h"
#include "content/templates/base/gates.h"
#include "content/templates/base/site.h"
#include "core/level/game_scene_underground.h"
#include "engine/graphics/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "screens/battle/pointers_ui.h"
#include "screens/hud/coins_form.h"
#include "screens/travel/go_panels.h"
#include "screens/travel/mine_spavner_ui.h"
#include "screens/travel/train_panel.h"
#include "screens/travel/train_progress_ui.h"
#include "screens/travel/vehicle_screens.h"
#include "screens/travel/way_to_mine.h"
#include "screens/tutorial/quest_res.h"
#include "support/game/built_world.h"
#include "support/game/game_fixture.h"

namespace game {

namespace {

using TravelPanels = support::GameFixture;

TEST_F(TravelPanels, TheTrainScreenInstallsPartsAndGivesWayOnceAllIsReady) {
  PrepareSave([](GameData& game) { game.OpenTrain.Edit() = game.TrainParts[0] = game.TrainParts[1] = true; });
  BootBare();
  TrainUI& train = *Menu().TrainUI;
  EXPECT_TRUE(Menu().coinsUI->QuestRes[1]->IsActive());
  train.Show();
  // Showing the screen is what moves the collected parts into the train. Part 2 wasn't collected,
  // so the panel checked next isn't done.
  EXPECT_TRUE(Game().PartsInTrain[1] && train.trainPanels[3]->Done->IsActive());
  EXPECT_FALSE(Menu().coinsUI->QuestRes[0]->IsActive() || train.trainPanels[4]->Done->IsActive());
  EXPECT_FLOAT_EQ(Menu().TrainProgressUI->fill->fill, 0.1F);

  Game().TrainParts[2] = true;
  // Number 2 is left unbuilt on purpose: the train must be ready without it.
  for (int i = 0; i <= 9; ++i) Game().Transformators[i].IsBuild = i != 2;
  for (int i = 0; i < 9; ++i) Game().TrainTrack[i].IsBuild = true;
  // Readiness is worked out when the screen is shown, so it has to be shown again. This time it
  // gives way to the panel for leaving.
  train.Show();
  EXPECT_TRUE(train.MoveTrainUI->IsActive());
  EXPECT_FALSE(train.IsActive() || Menu().TrainProgressUI->IsActive());
}

TEST_F(TravelPanels, TheElevatorLeadsDownStageByStageAndTheLiftBackUp) {
  PrepareSave([](GameData& game) {
    game.World.Edit() = World::Second;
    game.FireFance[0].IsBuild = true;
    game.TrainParts.fill(true);
  });
  // The first callback, for the surface, stays empty. The second fills the mine when the hero gets
  // there.
  BootBare({}, [](engine::Object& root, GameScene& scene) {
    for (const int index : {20, 21}) {
      UndergroundDoor& door = content::AddMineDoor(root, {.position = {-index, 0, 0}, .index = index, .cost = 5}, 8);
      // The doors' payment spots are switched off below, so that one found active later was turned
      // on by the stages.
      door.SetResourses->SetActive(false);
      // A cast to a reference throws if the scene is of another type, so a wrong scene fails here
      // at once.
      dynamic_cast<GameSceneUnderground&>(scene).UndergroundDoor.emplace_back(door);
    }
  });
  MineSpavnerUI& stages = *Menu().MineSpavnerUI;
  // How many nests each stage has. The counter runs on through all of them, so the stages end at 5
  // and at 15.
  stages.spawners = {5, 10, 0};
  Menu().ElevatorUI->Show();
  EXPECT_TRUE(Game().PartsInTrain[7]);
  RunFor(0.5F);
  ASSERT_TRUE(ClickButton(*Menu().ElevatorUI->MoveToMine, "GO"));
  Step(2);
  ASSERT_NE(GameSceneUnderground::Current(), nullptr);

  const auto doors = GameSceneUnderground::Current()->UndergroundDoor;
  EXPECT_TRUE(doors[0]->SetResourses->IsActive());
  EXPECT_FALSE(doors[1]->SetResourses->IsActive());
  Game().SpawnerCount.Set(7);
  // Of the 7 nests, 5 complete the first stage and 2 count toward the 10 of the second.
  EXPECT_EQ(stages.stageText->text + " " + stages.cur->text + "/" + stages.need->text, "Stage 2 2/10");
  EXPECT_TRUE(doors[1]->SetResourses->IsActive());
  // 5 + 10 completes both stages and leaves the third, which has 0 nests. Showing the panel must
  // then leave it closed.
  Game().SpawnerCount.Set(15);
  stages.Show();
  EXPECT_FALSE(stages.IsActive()) << "the last stage has neither nests nor a door";

  Menu().LiftUI->Show();
  RunFor(0.5F);
  ASSERT_TRUE(ClickButton(*Menu().LiftUI, "GO"));
  Step(2);
  EXPECT_EQ(GameSceneUnderground::Current(), nullptr);
  EXPECT_TRUE(GameC::Instance->isDead);
}

TEST_F(TravelPanels, AHeroWhoFallsBesideTheTrolleyDoesNotTakeItsPanelUp) {
  BootBare();
  GameC::Instance->MoveToMine();
  Step(2);
  Menu().TrolleyUI->Show();
  // The hero leaves the mine while the panel is still open, so the change of scene has to close
  // it.
  GameC::Instance->MoveToLevel();
  Step(2);
  EXPECT_FALSE(Menu().TrolleyUI->IsActive());
}

TEST_F(TravelPanels, TheWayToTheMineHeadIsPointedOutOnceItsGateIsOpen) {
  PrepareSave([](GameData& game) {
    support::BuildFirstWorld(game);
    game.World.Edit() = World::Second;
  });
  Boot();
  RunFor(1);
  // The icon tells this pointer from the others that share the same parent.
  const engine::Sprite pickaxe = Level().Elevator->Owner().Get<WayToMine>()->icon;
  const auto indicators = [&pickaxe] {
    std::vector<const engine::Object*> shown;
    for (const auto& child : Menu().PointersUI->Owner().Children())
      if (child->IsActive() && child->Require<PointerTargetArrow>().icon->sprite == pickaxe)
        shown.push_back(child.get());
    return shown;
  };
  EXPECT_THAT(indicators(), testing::IsEmpty());
  Game().FireFance[8].IsBuild = true;
  Step();
  ASSERT_EQ(indicators().size(), 1);

  // Near enough for the camera to see the mine head, and a pointer serves only for what is out of
  // view.
  Hero().Owner().SetPosition(Level().Elevator->Position() + engine::Vec3(0, 0, -8));
  Step(2);
  EXPECT_THAT(indicators(), testing::IsEmpty()) << "in view, the mine head needs no pointer";
}

/// The canyon, with the gate before the mine head open, and the pointer that leads there.
class TheWayToTheMineHead : public TravelPanels {
 protected:
  void BootWithTheMineHeadOpen() {
    PrepareSave([](GameData& game) {
      support::BuildFirstWorld(game);
      game.World.Edit() = World::Second;
      game.FireFance[8].IsBuild = true;
    });
    Boot();
    RunFor(1);
  }

  /// The pickaxe's, among the others that may show.
  static const engine::Object* Pointer() {
    const engine::Sprite pickaxe = Level().Elevator->Owner().Get<WayToMine>()->icon;
    for (const auto& child : Menu().PointersUI->Owner().Children())
      if (child->IsActive() && child->Require<PointerTargetArrow>().icon->sprite == pickaxe) return child.get();
    return nullptr;
  }
};

TEST_F(TheWayToTheMineHead, APlayerWhoFollowsThePickaxeFromAnywhereInTheCanyonReachesIt) {
  using content::canyon::Place;
  BootWithTheMineHeadOpen();
  const engine::Vec3 head = content::PadOf(*Level().Elevator).Position();
  // The station, the town's west end, the pass north of the town, and the flats beyond it.
  for (const engine::Vec3& start : {Place(42, 8), Place(-38, 60), Place(-12, 78), Place(-32, 126)}) {
    SCOPED_TRACE(testing::Message() << "from " << start.x << ", " << start.z);
    Hero().Owner().SetPosition(start);
    Step(2);
    ASSERT_NE(Pointer(), nullptr);
    // He drags toward the pointer at the screen's edge while it shows, and then toward the mine head that he sees.
    const engine::Camera& camera = *engine::Camera::Main();
    // Ends within 3 units of the mine head, height left out, or after 120 seconds of game time.
    // Running out of time leaves the check below to fail.
    for (float spent = 0; spent < 120 && engine::Distance(engine::Flat(Hero().Position()), engine::Flat(head)) > 3;
         spent += kFrameSeconds) {
      const engine::Object* shown = Pointer();
      // Both aims are places on the screen, so the hero's place there can be taken from either to
      // give the drag.
      const engine::Vec3 aim = shown ? shown->Position() : camera.WorldToScreen(head);
      const engine::Vec3 drag = aim - camera.WorldToScreen(Hero().Position());
      // Up the screen is -x in the world and right is +z, so a drag of (0, 5) becomes a push of
      // (-1, 0, 0). When the push isn't taken, Step lets the frame pass, so that the loop's count
      // of time holds.
      if (!PushStick(engine::Normalized(engine::Vec3(-drag.y, 0, drag.x)))) Step();
    }
    // Lifts the thumb, or the hero would start from the next place still walking.
    ReleaseStick();
    EXPECT_LE(engine::Distance(engine::Flat(Hero().Position()), engine::Flat(head)), 3);
  }
}

// A thumb drags in short strokes, each toward where the pointer shows as it begins, and lifts between them. So led
// from the station and from across the canyon, he gets to the mine head well within a minute, never sent back the
// way he came, and the pointer never covers a button. From every start it turns only as the way does, never sharply
// one way and at once back the other.
TEST_F(TheWayToTheMineHead, AThumbThatFollowsThePickaxeInShortStrokesGetsThereSoon) {
  using content::canyon::Place;
  BootWithTheMineHeadOpen();
  const engine::Vec3 head = content::PadOf(*Level().Elevator).Position();
  const auto covers_a_button = [](const engine::Object& shown) {
    const engine::Rect mine = shown.Require<engine::UiRect>().ScreenRect();
    return std::ranges::any_of(engine::Button::AllLive(), [&](const engine::Button* button) {
      const engine::Rect other = button->Sibling<engine::UiRect>()->ScreenRect();
      // A button that can't be pressed just now doesn't count as covered.
      return IsReachable(button->Owner()) && mine.min.x < other.max.x && other.min.x < mine.max.x &&
             mine.min.y < other.max.y && other.min.y < mine.max.y;
    });
  };
  const auto away = [&head] { return engine::Distance(engine::Flat(Hero().Position()), engine::Flat(head)); };
  for (const engine::Vec3& start : {Place(42, 8), Place(-38, 60), Place(-12, 78), Place(-32, 126)}) {
    SCOPED_TRACE(testing::Message() << "from " << start.x << ", " << start.z);
    Hero().Owner().SetPosition(start);
    Step(2);
    const engine::Camera& camera = *engine::Camera::Main();
    float spent = 0;
    int sent_back = 0;
    int covering = 0;
    int zigzags = 0;
    float last_turn = 0;  // Signed, in sines.
    // With no direction before the first stroke, its dot product and its turn are both 0, so it
    // counts neither as sent back nor as a zigzag.
    engine::Vec3 last{0};
    while (spent < 60 && away() > 3) {
      const engine::Object* shown = Pointer();
      const engine::Vec3 drag =
          (shown ? shown->Position() : camera.WorldToScreen(head)) - camera.WorldToScreen(Hero().Position());
      const engine::Vec3 way = engine::Normalized(engine::Vec3(-drag.y, 0, drag.x));
      // Both are unit vectors, so below -0.5 means more than 120 degrees away from the last
      // stroke.
      if (glm::dot(way, last) < -0.5F) ++sent_back;
      constexpr float kSharp = 0.7F;  // Some forty-five degrees.
      // The cross product on the ground: its size is the sine of the angle between the two strokes
      // and its sign tells the side.
      const float turn = last.x * way.z - last.z * way.x;
      // Counts two strong turns in a row to opposite sides. After 0.8, a turn of -0.75 gives -0.6,
      // below -0.49, and counts; after 0.5, one of -0.8 gives only -0.4 and doesn't.
      if (std::abs(turn) > kSharp && last_turn * turn < -kSharp * kSharp) ++zigzags;
      last_turn = turn;
      last = way;
      // Near the mine head that he sees, the strokes are shorter.
      const float stroke = shown ? 0.5F : std::min(0.5F, away() / Hero().CurrentSpeed());
      for (float held = 0; held < stroke; held += kFrameSeconds, spent += kFrameSeconds) {
        if (!PushStick(way)) Step();
        // Looks the pointer up again in each frame, since it can move or vanish during the stroke.
        if (Pointer() && covers_a_button(*Pointer())) ++covering;
      }
      ReleaseStick();
      RunFor(0.15F);
      // The pause between strokes counts as travelling time too.
      spent += 0.15F;
    }
    EXPECT_LE(away(), 3);
    // Tighter than the loop's 60 seconds, so a slow trip that still arrives fails as well.
    EXPECT_LT(spent, 30);
    EXPECT_EQ(sent_back, 0);
    EXPECT_EQ(zigzags, 0);
    EXPECT_EQ(covering, 0);
  }
}

}  // namespace

}  // namespace game
