/*
 * Checks how the tutorial moves from step to step and where it leads the hero, in a real booted
 * game. The fixture writes a save that stands at one step with chosen deeds done, restarts the
 * engine and boots; a test then changes stocks, pays drop points or wins waves, and reads the
 * tutor's current step. The way shown comes from two places, the hero's own tutor target and the
 * supply guide's line and marker, so several tests look at both. Objects found in the scene belong
 * to the boot they were found in and have to be fetched again after the next one.
 */
#include "base/buildings/building.h"
#include "base/buildings/player_hospital.h"
#include "base/buildings/set_resourses.h"
#include "base/doors/destroy_door.h"
#include "base/doors/door.h"
#include "base/doors/door_fixer.h"
#include "base/food/food_farm.h"
#include "base/gates/gate.h"
#include "base/wood/tree.h"
#include "engine/graphics/line_view.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "player/hero/player_body.h"
#include "screens/battle/start_wave_button.h"
#include "screens/travel/train_progress_ui.h"
#include "screens/tutorial/collectable_spawner.h"
#include "screens/tutorial/quest_panels.h"
#include "screens/tutorial/supply_guide.h"
#include "screens/tutorial/tutor.h"
#include "support/game/game_fixture.h"

namespace game {

namespace {

using enum TutorStep;

/// On the real surface, since the steps lean on what that holds.
class Tutorial : public support::GameFixture {
 protected:
  /// Saves the step `saved` with everything built that the steps before `done` ask for.
  void BootAt(TutorStep saved, TutorStep done, const std::function<void(GameData&)>& edit = {}) {
    // Read before the restart, because it asks the tutor of a running scene; the edit below then
    // needs only the number.
    const int tower = TowerIndex();
    RestartEngine();
    PrepareSave([&](GameData& game) {
      // Pairs each step with the save record that is built once its deed is done.
      const std::pair<TutorStep, BuildigInform*> deeds[] = {{OpenFirstFance, &game.FireFance[0]},
                                                            {OpenSecondFireFance, &game.FireFance[1]},
                                                            {BuildingTransformator, &game.Transformators[0]},
                                                            {BuildingFirstFance, &game.Doors[0]},
                                                            {BuildTower, &game.Traps.at(tower)},
                                                            {BuildWeaponShop, &game.Buildings[1]},
                                                            {OpenTrainFireFance, &game.FireFance[2]},
                                                            {OpenDinamitFourFireFance, &game.FireFance[3]},
                                                            {BuildTransformatorTwo, &game.Transformators[1]},
                                                            {BuildCornFarm, &game.Buildings[3]},
                                                            {OpenFiveFirefance, &game.FireFance[4]}};
      // Steps are compared by their order in the enum, and the record of `done` itself stays
      // unbuilt. With `done` at BuildTower, the gates and the door of earlier steps stand and the
      // tower does not.
      for (const auto& [step, record] : deeds) record->IsBuild = step < done;
      // The wave number follows from the steps passed: 1 up to and including OpenSecondFireFance,
      // 2 after it, 3 once FarmMoney is passed too.
      game.Level.Edit() = 1 + (done > OpenSecondFireFance) + (done > FarmMoney);
      game.UpduteSawMillWorkerLevel.Edit() = done > BuyLumberJack;
      game.TutorStep.Edit() = static_cast<int>(saved);
      // Runs last, so a test can override whatever was derived above, such as the level.
      if (edit) edit(game);
    });
    Boot();
    // Tests read the step right after booting, so the steps that a load completes get their time
    // here.
    RunFor(0.6F);
  }
  // Boots with the deed of `step` itself still to be done, so the tutor has a reason to wait
  // there.
  void BootAt(TutorStep step) { BootAt(step, step); }

  static Tutor& Guide() { return *Level().Tutor; }
  static TutorStep Current() { return Guide().curStep; }
  // Counts by the enum's numeric values, so it gives the next step only while those are
  // consecutive.
  static TutorStep After(TutorStep step, int count = 1) {
    return static_cast<TutorStep>(static_cast<int>(step) + count);
  }
  // Gives the drop point its whole need in one call, without walking the hero there.
  static void Pay(const SetResourses& drop_point) { drop_point.Building(drop_point.NeedToBuild()); }

  // Starts the wave as the button would, then raises the count of spawned monsters to the size of
  // the wave, which passes for a win without a fight being played. The size is read after the
  // start, when the wave is the one under way.
  static void WinWave() {
    Menu().StartWaveButton->StartWave();
    Game().SpawnMonsters.Set(Level().WaveEnemyCount());
  }

 private:
  // Needs a scene with a tutor in it, so the first call in a test boots once just to ask; later
  // calls use the scene already running.
  int TowerIndex() {
    if (!GameScene::Current()) Boot();
    return Guide().DropPointOf(BuildTower)->building->Index;
  }
};

TEST_F(Tutorial, WhileBoardsAreCountedTheWayLeadsToAStandingTreeAndThenToTheSawmill) {
  BootAt(MakeBoardsCornFarm);
  RunFor(1);
  const auto& supply = *engine::Scenes::FindAll<SupplyGuide>().at(0);
  // Finds the tree by comparing positions, as the marker does not say what it stands on. Null
  // means that the line is hidden or that the marker is on something other than a tree.
  const auto tree_shown = [&]() -> Tree* {
    for (Tree* tree : engine::Scenes::FindAll<Tree>()) {
      if (supply.line->IsActive() && tree->Position() == supply.marker->Position()) return tree;
    }
    return nullptr;
  };
  Tree* first = tree_shown();
  ASSERT_TRUE(first);
  // Marks the tree as felled without a blow, so nothing but the guide's choice of tree has cause
  // to change in the next frame.
  first->IsDestroy = true;
  Step();
  EXPECT_TRUE(tree_shown() && tree_shown() != first);

  // One log is counted for each missing board: were 20 boards missing, 20 logs would be enough to
  // turn the way to the sawmill.
  Game().Wood.Set(Menu().BoardQuestPanel->Shortfall());
  Step();
  EXPECT_EQ(supply.marker->Position(), Guide().TargetOf(MoveToSawmill)->Position());

  // Brings the boards to exactly the need, which ends the step and with it the guide's line.
  Game().Board.Add(Menu().BoardQuestPanel->Shortfall());
  Step();
  EXPECT_EQ(Current(), BuildCornFarm);
  EXPECT_FALSE(supply.line->IsActive());
}

// Runs at two steps, since the tent may be shown by the hero's tutor target or by the supply
// guide's marker, and either counts. The thresholds are tried in order: 40 percent of his health
// starts the way, 80 does not end it, and full health does.
TEST_F(Tutorial, BetweenFightsABadlyHurtHeroIsLedToTheFirstAidTentUntilHeIsWhole) {
  const auto led_to = [] { return Hero().Model->TutorTarget().Get(); };
  for (const TutorStep step : {BuildWeaponShop, FinishTutor}) {
    SCOPED_TRACE(static_cast<int>(step));
    BootAt(step);
    const auto& supply = *engine::Scenes::FindAll<SupplyGuide>().at(0);
    const engine::Object* bed = Level().PlayerHospitals.front()->Stand.Get();
    // The hero's own target wins; the marker is asked only when there is none, and counts only if
    // its line is visible and it stands exactly on the bed.
    const auto way_ends = [&]() -> const engine::Object* {
      if (led_to()) return led_to();
      return supply.line->IsActive() && supply.marker->Position() == bed->Position() ? bed : nullptr;
    };
    // Kept to show that healing gives back the target he had before, even if that was none.
    const engine::Object* before = led_to();
    PlayerBody& body = *Hero().Model;
    // Set before he is hurt, so the first expectation sees a wounded hero in a fight and no way to
    // the tent.
    GameC::Instance->OnBattle = true;
    body.CurHp = body.Hp * 0.4F;
    RunFor(1);
    EXPECT_NE(way_ends(), bed) << "not in a fight";
    GameC::Instance->OnBattle = false;
    RunFor(1);
    EXPECT_EQ(way_ends(), bed);
    body.CurHp = body.Hp * 0.8F;
    RunFor(1);
    EXPECT_EQ(way_ends(), bed) << "until he is whole";
    body.CurHp = body.Hp;
    RunFor(1);
    EXPECT_EQ(led_to(), before);
    EXPECT_NE(way_ends(), bed);
  }
}

TEST_F(Tutorial, BetweenFightsTheWayLeadsToABrokenDoorOnceItsBoardsAreInHandAndToBoardsUntilThen) {
  // The save has door 0 broken from the start, at a step whose dynamite comes from waves. The
  // broken door then competes with the wave button for the player's attention.
  BootAt(FarmDinamitFourFireFance, FarmDinamitFourFireFance, [](GameData& game) { game.DefanceDoor.at(0) = 1; });
  const auto& supply = *engine::Scenes::FindAll<SupplyGuide>().at(0);
  const auto spots = engine::Scenes::FindAll<DoorFixer>();
  // Picked by the index of its door, so the order in which the scene lists the fixers does not
  // matter.
  const auto spot =
      std::ranges::find_if(spots, [](const DoorFixer* fixer) { return fixer->DestroyDoor->Door->Index == 0; });
  ASSERT_NE(spot, spots.end());
  DestroyDoor& barrier = *(*spot)->DestroyDoor;
  // Gives the zero vector when nothing is shown, which matches neither the door nor a tree as long
  // as none stands at the origin.
  const auto way_ends = [&]() -> engine::Vec3 {
    if (const auto target = Hero().Model->TutorTarget()) return target->Position();
    return supply.line->IsActive() ? supply.marker->Position() : engine::Vec3{};
  };
  const engine::Vec3 door = (*spot)->Position();
  const StartWaveButton& wave = *Menu().StartWaveButton;

  // With neither boards nor wood in hand, the boards for the door have to begin at a tree.
  Game().Board.Set(0);
  Game().Wood.Set(0);
  RunFor(1);
  EXPECT_TRUE(std::ranges::any_of(engine::Scenes::FindAll<Tree>(), [&](const Tree* tree) {
    return tree->Position() == way_ends();
  })) << "for the boards";
  EXPECT_FALSE(wave.Hand->IsActiveSelf()) << "the door comes before the wave";

  // Exactly the need, so having just enough already turns the way to the door.
  Game().Board.Set(barrier.Need());
  RunFor(1);
  EXPECT_EQ(way_ends(), door);

  GameC::Instance->OnBattle = true;
  RunFor(1);
  EXPECT_NE(way_ends(), door) << "not in a fight";
  GameC::Instance->OnBattle = false;
  RunFor(1);
  EXPECT_EQ(way_ends(), door);

  // Mends the door directly, without the hero going there. The way must then let go of it, and the
  // hand on the wave button, held back until now, returns.
  barrier.Fix();
  RunFor(1);
  EXPECT_NE(way_ends(), door);
  EXPECT_TRUE(wave.Hand->IsActiveSelf()) << "the dynamite comes from the wave again";
}

// Boots each step twice: with its deed undone the tutor stays, and with the deed in the save it
// moves on by one without any play.
TEST_F(Tutorial, AStepWhoseDeedIsInTheSaveCompletesAtLoad) {
  for (const TutorStep step :
       {OpenFirstFance, OpenSecondFireFance, BuildingTransformator, BuildingFirstFance, FarmMoney, BuildTower,
        BuildWeaponShop, OpenDinamitFourFireFance, BuildCornFarm, BuyLumberJack, OpenFiveFirefance}) {
    SCOPED_TRACE(NameOf(step));
    BootAt(step);
    EXPECT_EQ(Current(), step);
    // Setting `done` one past the step puts the step's own deed in the save. For BuildTower that
    // builds the trap, for FarmMoney it raises the level from 2 to 3, and for BuyLumberJack it
    // sets the worker level to 1.
    BootAt(step, After(step));
    EXPECT_EQ(Current(), After(step));
  }
  EXPECT_TRUE(Menu().StartWaveButton->IsActive());
  EXPECT_FALSE(Guide().CollectableSpawner->IsActive());
}

// A built second transformator satisfies both saved steps, so the tutor ends at MakeBoardsCornFarm
// from either: two steps on from the first, one from the second.
TEST_F(Tutorial, TheSecondGeneratorPassesTwoStepsAndTheBoardsAreCountedNext) {
  for (const TutorStep saved : {BuildTransformatorTwo, BuildTransformatorThree}) {
    BootAt(saved, MakeBoardsCornFarm);
    EXPECT_EQ(Current(), MakeBoardsCornFarm);
    // The step changes within the call that sets the stock, so no frame has to pass before it is
    // read.
    Game().Board.Set(1000);
    EXPECT_EQ(Current(), BuildCornFarm);
  }
}

TEST_F(Tutorial, QuittingDuringTheTrainGatesExplosionsStillOpensTheTrain) {
  BootAt(OpenTrainFireFance);
  Pay(*Guide().DropPointOf(OpenTrainFireFance));
  RunFor(0.5F);
  // Makes sure that the restart falls between the payment and the end of the step; otherwise the
  // test would prove nothing about quitting midway.
  ASSERT_EQ(Current(), OpenTrainFireFance);
  Restart();
  RunFor(0.6F);
  EXPECT_EQ(Current(), FarmDinamitFourFireFance);
  EXPECT_TRUE(Game().OpenTrain.Value());
  EXPECT_TRUE(Menu().TrainProgressUI->IsActive() && Menu().DinamitQuestPanel->IsActive());
}

TEST_F(Tutorial, OneGateCompletesOneStepEvenWithDynamiteForTheNextInHand) {
  BootAt(FarmDinamitTrain);
  // More than any of these quests asks for, so the collecting steps pass at once and only a gate
  // can hold the tutor.
  Game().Dinamit.Set(1000);
  ASSERT_EQ(Current(), OpenTrainFireFance);
  EXPECT_FALSE(Menu().StartWaveButton->IsActive() || Menu().DinamitQuestPanel->IsActive());
  Pay(*Guide().DropPointOf(OpenTrainFireFance));
  // Long enough for the explosions that still hold the step after half a second.
  // FarmDinamitFourFireFance is then passed by the stock in hand, and the tutor stops at the next
  // gate because that one is unpaid.
  RunFor(10);
  EXPECT_EQ(Current(), OpenDinamitFourFireFance);
  EXPECT_TRUE(Guide().DropPointOf(OpenDinamitFourFireFance)->IsActive());
}

// The counterpart of the test above: at the same step but without the dynamite, the wave button
// has to stay, as fights are where it comes from.
TEST_F(Tutorial, APlayerShortOfTheTrainGatesDynamiteCanStillFightForIt) {
  BootAt(OpenTrainFireFance);
  EXPECT_TRUE(Menu().StartWaveButton->IsActive());
}

// Does two later deeds ahead of time. At MakeBoards the won wave completes the step, the standing
// door completes BuildingFirstFance and the same win counts for FarmMoney, so FarmGearsTower is
// next.
TEST_F(Tutorial, BuildingTheDoorAndWinningItsWaveEarlyLeavesNoStepWaiting) {
  BootAt(MoveToSawmill);
  for (const Door* door : engine::Scenes::FindAll<Door>()) {
    if (door->Index == 0) Pay(*door->SetResourses);
  }
  ASSERT_EQ(Current(), MakeBoards);
  WinWave();
  EXPECT_EQ(Current(), FarmGearsTower);
  EXPECT_FALSE(Menu().BoardQuestPanel->IsActive());
  EXPECT_TRUE(Menu().GearQuestPanel->IsActive());
}

TEST_F(Tutorial, TheTutorialsWaveCompletesOneStepWhicheverIsCurrentAndLaterWavesNone) {
  // Each pair is the step at which the wave is won and the step expected after it.
  const std::pair<TutorStep, TutorStep> cases[] = {{FarmMoney, FarmGearsTower}, {MakeBoards, BuildingFirstFance}};
  for (const auto& [won_at, next] : cases) {
    SCOPED_TRACE(NameOf(won_at));
    BootAt(won_at);
    // Both steps lie after the second gate and not past FarmMoney, so the fixture saves level 2,
    // which has to be the tutorial's wave.
    ASSERT_EQ(Game().Level.Value(), kTutorialWave);
    WinWave();
    EXPECT_EQ(Current(), next);
    RunFor(1);
    // This wave is a later one, so winning it must leave the step alone.
    WinWave();
    EXPECT_EQ(Current(), next);
  }
}

TEST_F(Tutorial, AnUnbuiltDropPointIsShownFromItsStepOn) {
  constexpr std::array kHidden{BuildTower, BuildWeaponShop, OpenTrainFireFance, OpenDinamitFourFireFance,
                               BuildTransformatorTwo};
  BootAt(WoodMining);
  for (const TutorStep step : kHidden) EXPECT_FALSE(Guide().DropPointOf(step)->IsActive()) << NameOf(step);
  // Saved at the last step but with none of these built, which shows that it is the saved step
  // that reveals a drop point, not the deeds before it.
  BootAt(FinishTutor, WoodMining);
  for (const TutorStep step : kHidden) EXPECT_TRUE(Guide().DropPointOf(step)->IsActive()) << NameOf(step);
}

TEST_F(Tutorial, EachQuestCountsUpToItsNeedAndIsMetByWhatIsHeldAtLoad) {
  struct Quest {
    TutorStep step;
    ResoursesType resource;
  };
  using Type = ResoursesType;
  // Only the first entry names its type; the element type of the list is deduced from it, and the
  // others are plain braces.
  for (const Quest quest : {Quest{WoodMining, Type::Log},
                            {MakeBoards, Type::Board},
                            {FarmGearsTower, Type::Gear},
                            {MakeBoardsWeaponShop, Type::Board},
                            {FarmDinamitTrain, Type::Lighter},
                            {FarmDinamitFourFireFance, Type::Lighter},
                            {FarmGears, Type::Gear},
                            {MakeBoardsCornFarm, Type::Board},
                            {FarmDinamitFiveFireFance, Type::Lighter}}) {
    SCOPED_TRACE(NameOf(quest.step));
    BootAt(quest.step);
    auto panels = engine::Scenes::FindAll<QuestPanel>();
    // Just one panel may be left, or the need read below could belong to another quest.
    std::erase_if(panels, [](const QuestPanel* panel) { return !panel->IsActive(); });
    ASSERT_EQ(panels.size(), 1);
    // The need is taken from the label the player sees. If it reads 20, a stock of 19 must hold
    // the step and the twentieth must complete it.
    const int need = std::stoi(panels[0]->Need->text);
    Game().Stock(quest.resource).Set(need - 1);
    EXPECT_EQ(Current(), quest.step);
    Game().Stock(quest.resource).Add(1);
    EXPECT_EQ(Current(), After(quest.step));

    // Now the whole need is in the save, so the load itself has to complete the step. The number
    // was copied out earlier and outlives the restart; the panels do not.
    BootAt(quest.step, quest.step, [&](GameData& game) { game.Stock(quest.resource).Edit() = need; });
    EXPECT_EQ(Current(), After(quest.step));
  }
}

TEST_F(Tutorial, TheSecondGateIsAlwaysAffordableAfterItsWaveAndTheGuideLeadsThere) {
  // The fixture would save level 1 for this step, so the edit raises it to 2, as after the wave is
  // won. The dynamite is not given here: the ten expected below must come from the game.
  BootAt(OpenSecondFireFance, OpenSecondFireFance, [](GameData& game) { game.Level.Edit() = 2; });
  EXPECT_EQ(Game().Dinamit.Value(), 10);
  const engine::Object& gate = *Guide().extraTarget[1];
  const engine::LineView& line = *Guide().CollectableSpawner->Path;
  RunFor(0.5F);
  ASSERT_TRUE(line.IsActive() && !line.points.empty());
  EXPECT_THAT(line.points.back(), support::IsNear(gate.Position(), 2));

  // Ending a wave that never started must not take the way to the gate from him; only the start of
  // a real one does.
  Level().FinishWave("lose");  // A fall outside a fight.
  EXPECT_TRUE(line.IsActive());
  Level().StartWave();
  EXPECT_FALSE(line.IsActive());
}

TEST_F(Tutorial, TheWayNeverEndsWhereNothingCanBeHadAndACountedGoalAlwaysHasOne) {
  const auto led_to = [] { return Hero().Model->TutorTarget().Get(); };
  // A tree that grows back is only a stump until it stands whole again.
  const auto has_wood = [](const engine::Object* place) {
    // A null place simply has no wood, so the result of `led_to` can be passed in unchecked.
    const Tree* tree = place ? place->Get<Tree>() : nullptr;
    return tree && !tree->IsDestroy && tree->Owner().LocalScale().y == 1;
  };

  // The first tree is a stump, felled by a lumberjack before the step began.
  BootAt(WoodMining);
  // Bit wants to know who strikes, and this bare object stands in for someone other than the hero.
  engine::Object& stranger = support::Harness::Make([](engine::Object& /*made*/) {});
  const auto fell = [&stranger](Tree& tree) {
    // Strikes with the tree's full health each time until Bit reports true.
    while (!tree.Bit(tree.MaxHp, tree.Position(), stranger)) {
    }
  };
  Tree& first = *Guide().TargetOf(WoodMining)->Get<Tree>();
  fell(first);
  Step();
  ASSERT_TRUE(has_wood(led_to()) && led_to() != &first.Owner());

  // The tree that stood in for it is felled just as the first begins to grow back.
  ASSERT_TRUE(RunUntil([&first] { return !first.IsDestroy; }, 20));
  fell(*led_to()->Get<Tree>());
  Step();
  EXPECT_TRUE(has_wood(led_to())) << "not the stump that grows back, nor the one just felled";

  // Boards are counted at the sawmill, with no wood to saw.
  BootAt(MakeBoards);
  engine::Object* sawmill = Guide().TargetOf(MakeBoards);
  Step();
  EXPECT_TRUE(has_wood(led_to()));
  // Enough wood for every missing board sends him back to the place where they are counted.
  Game().Wood.Set(Menu().BoardQuestPanel->Shortfall());
  Step();
  EXPECT_EQ(led_to(), sawmill);

  // The lumberjack is hired with food, which is had at a farm that has grown some.
  BootAt(BuyLumberJack, BuyLumberJack, [](GameData& game) { game.Food.Edit() = 0; });
  Step();
  const FoodFarm* farm = led_to() ? led_to()->Get<FoodFarm>() : nullptr;
  EXPECT_TRUE(farm && farm->Grown() > 0);
  Game().Food.Set(1000);
  Step();
  EXPECT_EQ(led_to(), Guide().TargetOf(BuyLumberJack));

  // Dynamite comes from fights: after each one the wave button shows the way again.
  BootAt(FarmDinamitTrain, FarmDinamitTrain, [](GameData& game) { game.Dinamit.Edit() = 8; });
  const StartWaveButton& wave = *Menu().StartWaveButton;
  Menu().StartWaveButton->StartWave();
  Step();
  EXPECT_FALSE(wave.Hand->IsActive());
  // Ends the fight by hand in three moves: the wave is finished, the battle flag cleared and the
  // button offered again. The hand must then come back, as the dynamite is still short.
  Level().FinishWave("win");
  GameC::Instance->OnBattle = false;
  Menu().StartWaveButton->Offer();
  Step();
  EXPECT_TRUE(wave.Owner().IsActive() && wave.Hand->IsActive());
  // The stock is read afresh because the fight may have changed it; what is held plus what is
  // missing is exactly the need.
  Game().Dinamit.Set(Game().Dinamit.Value() + Menu().DinamitQuestPanel->Shortfall());
  Step();
  EXPECT_FALSE(wave.Hand->IsActive());
}

TEST_F(Tutorial, AmongGrownTreesTheWayToWoodLeadsToOneOfThose) {
  // He stands a few steps short of the reachable tree farthest from the sawmill, on the way there, so that the
  // others lie nearer where wood goes.
  const auto place_hero = [this] {
    const engine::Vec3 sawmill = Guide().TargetOf(MoveToSawmill)->Position();
    const engine::Vec3 start = Hero().Position();
    const auto way_to = [start](const Tree* tree) {
      return engine::Navigation::FindPath(start, tree->Position()).corners;
    };
    auto trees = engine::Scenes::FindAll<Tree>();
    // Drops the trees he cannot walk to: those whose path has no leg at all, or ends more than 4
    // units from the tree. Every path used below therefore has at least two corners.
    std::erase_if(trees, [&](const Tree* tree) {
      const auto way = way_to(tree);
      return way.size() < 2 || engine::Distance(way.back(), tree->Position()) > 4;
    });
    const Tree& far = **std::ranges::max_element(
        trees, {}, [&](const Tree* tree) { return engine::Distance(tree->Position(), sawmill); });
    const auto way = way_to(&far);
    // Points back along the last leg of the path, so the hero is placed on ground the way crosses.
    // A last leg from z 0 to z 20 gives a spot at z 11, nine units short.
    const engine::Vec3 back = engine::Normalized(engine::Flat(way[way.size() - 2] - way.back()));
    const engine::Vec3 at = way.back() + back * 9.0F;
    Hero().Owner().SetPosition({at.x, Hero().Position().y, at.z});
    Step();
    // The distance to the nearest standing tree he can reach, taken from the spot itself. It is
    // the measure for the choices below.
    float nearest = 1e9F;
    for (const Tree* tree : trees) {
      if (!tree->IsDestroy)
        nearest = std::min(nearest, engine::Distance(engine::Flat(at), engine::Flat(tree->Position())));
    }
    return std::pair(at, nearest);
  };
  // No place counts as immensely far, so a missing target fails the comparison instead of passing
  // it.
  const auto away_from = [](engine::Vec3 at, const engine::Object* place) {
    return place ? engine::Distance(engine::Flat(at), engine::Flat(place->Position())) : 1e9F;
  };

  // The tutorial's own way while boards are counted with no wood to saw.
  BootAt(MakeBoards);
  const auto [at, nearest] = place_hero();
  RunFor(0.5F);
  const engine::Object* led = Hero().Model->TutorTarget().Get();
  ASSERT_TRUE(led && led->Get<Tree>());
  // One unit of slack lets a tree about as near as the nearest pass, but not one chosen for being
  // closer to the sawmill.
  EXPECT_LT(away_from(at, led), nearest + 1);

  // The guide's own marker, once the tutorial points nowhere.
  BootAt(MakeBoardsCornFarm);
  const auto [there, nearest_there] = place_hero();
  const auto& supply = *engine::Scenes::FindAll<SupplyGuide>().at(0);
  RunFor(0.5F);
  ASSERT_TRUE(RunUntil([&] { return supply.marker->IsActive(); }, 3));
  EXPECT_LT(engine::Distance(engine::Flat(there), engine::Flat(supply.marker->Position())), nearest_there + 1);
}

}  // namespace

}  // namespace game
