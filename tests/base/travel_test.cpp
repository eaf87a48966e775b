/*
 * Takes the hero over the train, the elevator with its lift, and the trolley, from the walk to the
 * vehicle to the place where he gets off. A trip is offered through a panel once he has stood by
 * the vehicle, and a press of the panel's button starts it. The cases check that the hero's place
 * and the saved world agree, that a ride cut short leaves no trace, and that adverts, fights and
 * unbuilt rails delay, prevent or shorten a trip.
 */
#include "base/base_fixture.h"
#include "base/pickups/coin.h"
#include "base/travel/elevator.h"
#include "base/travel/train.h"
#include "base/travel/train_track.h"
#include "base/travel/trolley.h"
#include "content/templates/base/homes.h"
#include "content/templates/base/railway.h"
#include "content/templates/base/shafts.h"
#include "content/templates/base/train.h"
#include "core/forms/ui_form.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/squad/squad_member.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/active_splash_ui.h"
#include "screens/hud/fermer_counters.h"
#include "screens/travel/go_panels.h"
#include "screens/travel/train_panel.h"
#include "screens/travel/vehicle_screens.h"
#include "services/adverts/ads_helper.h"
#include "support/game/bare_waves.h"

namespace {

using namespace content;
using namespace engine;
using namespace game;

// Both the track and the start points run from z = -45, the station of the first world, to z = 45,
// that of the second.
void AddLine(Object& root, GameScene& scene) {
  scene.Train = AddTrain(root, *scene.Player, {{-15, 0, -45}, {-15, 0, 45}}, Side::kRight);
  scene.StartPoints = {root.AddChild("start", {0, 0.5F, -45}), root.AddChild("start", {0, 0.5F, 45})};
}

// Writes a save from which the train offers a trip at once: its three parts are set, and one
// recruit is there to travel along.
void ReadyTrain(GameData& game) {
  game.OpenTrain.Edit() = true;
  game.MeleeCount.Edit() = 1;
  game.InventoryTutorStep.Edit() = 5;
  for (int part = 0; part < 3; ++part) game.TrainParts[part] = true;
  game.TrainTrack[8].IsBuild = true;
  game.Transformators[9].IsBuild = true;
}

class TravelTest : public BaseTest {
 protected:
  /// Presses the one button of a go panel.
  [[nodiscard]] bool Go(const UIForm& panel) {
    // The panel gets half a second to open; if it is still shut, nothing is pressed and the result
    // is false.
    RunFor(0.5F);
    return panel.IsActive() && Click(*panel.Owner().GetAllInTree<Button>().at(0));
  }

  // A failed ASSERT in here leaves only this helper; the calling test goes on.
  void Ride(World to) {
    Revisit(The<Train>(), 0);
    ASSERT_TRUE(Go(*Menu().TrainUI->MoveTrainUI));
    ASSERT_TRUE(RunUntil([] { return Menu().activeSlashUI->IsActive(); }, 10));
    // The text is read before the step, so the value kept comes from the last frame before the
    // saved world changes. The limit of 1000 frames ends the loop if that change does not come.
    for (int frame = 0; frame < 1000 && Game().World.Value() != to; ++frame) {
      counter_on_the_way_ = Menu().FermerIcon->text->text;
      Step();
    }
    ASSERT_TRUE(RunUntil([to] { return Game().World.Value() == to; }, 10));
    RunFor(3);
    EXPECT_NEAR(Hero().Position().z, to == World::Second ? 45 : -45, 1.5F);
    EXPECT_LT(Distance(The<SquadMember>().Position(), Hero().Position()), 8);
    EXPECT_TRUE(The<SquadMember>().IsActive());
  }

  std::string counter_on_the_way_;  // In the last frame of a ride, as the screen clears again.
};

TEST_F(TravelTest, TrainTakesACarriedPartAndItsPanelOpensTheTrainScreen) {
  PrepareSave([](GameData& game) { game.OpenTrain.Edit() = true; });
  BootBare(AddLine);
  auto& train = The<Train>();
  Game().TrainParts[0] = true;
  // Half a second is enough to hand the part over but not to fit it: one Coin is on its way, and
  // the part shows within the next two seconds.
  Visit(train, 0.5F);
  EXPECT_EQ(All<Coin>().size(), 1);
  EXPECT_FALSE(train.parts[0]->IsActive());
  RunFor(2);
  EXPECT_TRUE(train.parts[0]->IsActive());
  // Part 0 belongs to panel 2, so the panels do not follow the order of the parts.
  EXPECT_TRUE(train.trainPanels[2]->Done->IsActive());
  EXPECT_EQ(train.image->sprite, train.icons[1]) << "it asks for the next part";
  EXPECT_FALSE(Menu().TrainUI->MoveTrainUI->IsActive());

  ASSERT_TRUE(ClickButton(Menu(), "train information"));
  EXPECT_TRUE(Menu().TrainUI->IsActive());
}

TEST_F(TravelTest, TrainCarriesThePartyThereAndBackAndARestartKeepsTheWorld) {
  PrepareSave(ReadyTrain);
  BootBare([](Object& root, GameScene& scene) {
    AddLine(root, scene);
    Game().Hotels[1].IsBuild = true;
    AddHotel(root, {{30, 0, 0}, 0, 1, 10}, 3, World::Second);
  });
  Game().Board.Set(17);
  // Restarts once the train is more than 5 from its station. World, positions, squad and boards
  // must then be as they were before the press.
  const auto quit_on_the_way = [this](World from, float station) {
    Revisit(The<Train>(), 0);
    ASSERT_TRUE(Go(*Menu().TrainUI->MoveTrainUI));
    ASSERT_TRUE(RunUntil([station] { return std::abs(The<Train>().Position().z - station) > 5; }, 10));
    Restart();
    EXPECT_EQ(Game().World.Value(), from) << "a ride that is cut short has not happened";
    EXPECT_NEAR(Hero().Position().z, station, 1);
    EXPECT_NEAR(The<Train>().Position().z, station, 0.1F);
    EXPECT_TRUE(The<SquadMember>().IsActive() && Menu().GameButtons->IsActive());
    EXPECT_EQ(Game().Board.Value(), 17);
  };

  // The order matters: each ride starts in the world where the one before left him, so both
  // directions are cut short once and completed once.
  quit_on_the_way(World::First, -45);
  Ride(World::Second);
  EXPECT_EQ(counter_on_the_way_, "0/3") << "the counter of the world that comes into sight";
  EXPECT_EQ(Menu().FermerIcon->text->text, "0/3");
  quit_on_the_way(World::Second, 45);
  Ride(World::First);
}

TEST_F(TravelTest, AnAdvertThatWaitsTakesTheBreakOfGoAndTheTrainGoesOnceItIsClosed) {
  PrepareSave([](GameData& game) {
    ReadyTrain(game);
    game.Level.Edit() = 10;
  });
  BootBare(AddLine);
  RunFor(61);
  Revisit(The<Train>(), 0);
  // The request is held until a button is pressed. Go then brings up the advert first, and the
  // ride follows its closing without a second press.
  game::AdsHelper::Instance->ShowInterstitial("train");
  ASSERT_FALSE(Adverts().Showing()) << "he has only just walked there";
  ASSERT_TRUE(Go(*Menu().TrainUI->MoveTrainUI));
  EXPECT_TRUE(Adverts().Showing());
  EXPECT_FALSE(The<Train>().move) << "nothing runs behind it";
  ASSERT_TRUE(CloseAdvert());
  Step(2);
  EXPECT_TRUE(The<Train>().move);
  EXPECT_FALSE(Menu().TrainUI->MoveTrainUI->IsActive());
  EXPECT_TRUE(RunUntil([] { return Game().World.Value() == World::Second; }, 15));
}

TEST_F(TravelTest, ElevatorTakesItsPartsGoesDownAndRestsAfterTheLiftHasBroughtHimBack) {
  BootBare(
      [](Object& root, GameScene& scene) {
        AddElevator(root, *scene.Player, {{-15, 0, 0}});
      },
      [](Object& root, GameScene&) {
        AddLift(root, {{-15, 0, 0}});
      });
  Game().TrainParts.fill(true);
  const UIForm& way_down = *Menu().ElevatorUI->MoveToMine;
  Visit(The<Elevator>(), 0.3F);
  PutHero(kAside);
  RunFor(2);
  EXPECT_FALSE(way_down.IsActive()) << "he has only walked past";
  Visit(The<Elevator>(), 1.5F);
  EXPECT_TRUE(Game().PartsInTrain[7]);
  ASSERT_TRUE(Go(way_down));
  RunFor(3);
  Visit(The<Lift>(), 0);
  ASSERT_TRUE(Go(*Menu().LiftUI));
  RunFor(3);

  Visit(The<Elevator>());
  EXPECT_FALSE(way_down.IsActive());
  // The timer stands just below five minutes, between 4:50 and 4:59; the 3000 steps of 0.1 seconds
  // are 300 seconds and outlast it.
  EXPECT_THAT(The<Elevator>().timer->text, testing::StartsWith("4:5"));
  Step(3000, 0.1F);
  Revisit(The<Elevator>());
  EXPECT_TRUE(way_down.IsActive());
}

TEST_F(TravelTest, TrolleyRunsAsFarAsTheRailsAreBuilt) {
  BootBare([](Object& root, GameScene& scene) {
    scene.Trolley = AddTrolley(root, *scene.Player, {{-15, 0, -40}, {-15, 0, 40}}, Side::kRight);
    // The rails from 0 to 40 are still to be paid, so the first ride ends just short of 0, at
    // about -2.5.
    AddRail(root, {{-15, 0, 0}, {-15, 0, 40}, kZero, 0, 10}, Line::kMine).dontHide = true;
  });
  auto& trolley = The<Trolley>();
  const auto ride = [&] {
    Revisit(trolley, 0);
    EXPECT_TRUE(Go(*Menu().TrolleyUI));
    EXPECT_TRUE(RunUntil([&trolley] { return !trolley.move; }, 10));
    Step(2);
    EXPECT_TRUE(Hero().Model->IsActive());
    return Hero().Position().z;
  };
  EXPECT_NEAR(ride(), -2.5F, 1);
  EXPECT_NEAR(ride(), -40, 1);
  The<TrainTrack>().Build(10);
  EXPECT_NEAR(ride(), 40, 1);

  // A monster in the level withholds the offer. After the wake-up event the trolley has to be back
  // at -40, although its last ride ended at 40.
  Level().monsters = 1;
  Revisit(trolley);
  EXPECT_FALSE(Menu().TrolleyUI->IsActive());
  Hero().Model->RewardWakeUp.Raise();
  EXPECT_NEAR(trolley.Position().z, -40, 0.1F);
}

TEST_F(TravelTest, AFightWithdrawsTheOfferOfATrip) {
  PrepareSave(ReadyTrain);
  BootBare([](Object& root, GameScene& scene) {
    AddLine(root, scene);
    AddElevator(root, *scene.Player, {{25, 0, 0}});
    support::AddSlowWaves(root, scene, {1, 1, 1});
  });
  Visit(The<Train>());
  ASSERT_TRUE(Menu().TrainUI->MoveTrainUI->IsActive());
  Menu().StartWaveButton->StartWave();
  RunFor(1);
  EXPECT_FALSE(Menu().TrainUI->MoveTrainUI->IsActive());

  // At 0.3 seconds the offer is still to come, at 1.5 it is already open; the fight must stop
  // both.
  for (const float seconds_at_the_elevator : {0.3F, 1.5F}) {
    Restart();
    Game().TrainParts.fill(true);
    Visit(The<Elevator>(), seconds_at_the_elevator);
    Menu().StartWaveButton->StartWave();
    RunFor(2);
    EXPECT_FALSE(Menu().ElevatorUI->MoveToMine->IsActive()) << seconds_at_the_elevator;
  }
}

}  // namespace
