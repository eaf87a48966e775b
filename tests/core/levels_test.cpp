/*
 * Plays through level changes, game states, wave choice, music and the quality setting, looking
 * for anything left over or done twice. Most tests boot the game through the fixture, start a
 * state or a journey, run time on and read the shared singletons, such as the menu, the current
 * state and the level. Two of them stop or restart the engine, since static state has to be
 * renewed with it.
 */
#include "core/audio/music_manager.h"
#include "core/audio/sound_manager.h"
#include "core/game/states.h"
#include "core/input/input_controller.h"
#include "core/level/game_scene_underground.h"
#include "core/level/level_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/graphics/quality.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/joystick.h"
#include "screens/battle/lose_ui.h"
#include "screens/hud/active_splash_ui.h"
#include "support/game/bare_waves.h"
#include "support/game/game_fixture.h"

namespace game {

namespace {

using Levels = support::GameFixture;
using testing::ElementsAre;

TEST_F(Levels, TravellingToTheMineAndBackLeavesNothingBehind) {
  PrepareSave([](GameData& game) { game.FireFance[0].IsBuild = true; });
  Boot();
  const auto round_trip = [this] {
    GameC::Instance->MoveToMine();
    Step(3);
    ASSERT_NE(GameSceneUnderground::Current(), nullptr);
    GameC::Instance->MoveToLevel();
    Step(3);
    ASSERT_EQ(GameSceneUnderground::Current(), nullptr);
  };
  // One trip before counting, so that objects made once and kept do not look like a leak. After
  // that, 50 more trips must leave the count exactly the same.
  round_trip();
  const int objects = engine::Scenes::ObjectCount();
  for (int trip = 0; trip < 50; ++trip) round_trip();
  EXPECT_EQ(engine::Scenes::ObjectCount(), objects);
  EXPECT_FALSE(Menu().LoadingPanel->IsActive());

  const auto starts = MusicManager::Instance->AudioSource->PlayCount();
  SLS::Data().Settings.MusicEnabled.Set(false);
  SLS::Data().Settings.MusicEnabled.Set(true);
  // Switching off and on again starts the tune once, not once for each setting change.
  EXPECT_EQ(MusicManager::Instance->AudioSource->PlayCount(), starts + 1);
}

// The tune is only heard: with one seed and the same input, the game goes the same way with music or without.
TEST_F(Levels, MusicLeavesTheGameAsItIs) {
  // The fixture's engine has to go before the harnesses below bring up their own, one per pass.
  StopEngine();
  std::vector<std::pair<float, engine::Vec3>> outcomes;
  for (const bool music : {true, false}) {
    support::GameHarness game({}, /*seed=*/7);
    SaveLoadData save;
    save.Settings.MusicEnabled.Edit() = music;
    game.PrepareSave(save);
    game.Boot();
    ASSERT_TRUE(game.PushStick({0, 0, 1}));
    game.RunFor(4);
    game.ReleaseStick();
    game.RunFor(1);
    // The next random value shows whether both runs drew equally often. Music that used the shared
    // generator would shift it even if the hero ended in the same place.
    outcomes.emplace_back(engine::Chance().Value(), Hero().Position());
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
  }
  EXPECT_EQ(outcomes[0], outcomes[1]);
}

TEST_F(Levels, NoListenerOrStateReachesTheNextEngine) {
  BootBare();
  // The action is static, so this listener would outlive the engine if the restart did not clear
  // it.
  GameScene::StartWaveAction.Add([] {});
  RestartEngine();
  EXPECT_FALSE(GameScene::StartWaveAction.HasListeners());
  EXPECT_EQ(State::CurState(), nullptr);
  EXPECT_EQ(GameScene::Current(), nullptr);
}

TEST_F(Levels, TheLastWaveServesForAllLaterOnes) {
  PrepareSave([](GameData& game) { game.Level.Edit() = 500; });
  BootBare([](engine::Object& root, GameScene& scene) { support::AddSlowWaves(root, scene, {3, 7}); });
  // Level 500 is far beyond the two waves given, so the last one, with 7 enemies, is used.
  EXPECT_EQ(Level().WaveEnemyCount(), 7);
  Level().StartWave();
  Level().World = World::Second;
  // The second world does not go by the level 500 of the first: it begins with the first wave, of
  // 3.
  EXPECT_EQ(Level().WaveEnemyCount(), 3);
  Level().StartWave();
  EXPECT_EQ(AnalyticsWith(R"("level_id":"201")").size(), 1);
}

TEST_F(Levels, LevelNumbersRotate) {
  auto& levels = Make([](engine::Object& object) { object.Add<LevelManager>(); }).Require<LevelManager>();
  const auto scenes_for = [&](std::vector<int> numbers) {
    for (int& number : numbers) number = levels.CalcLevel(number);
    return numbers;
  };
  EXPECT_THAT(scenes_for({1, 9}), ElementsAre(1, 9));
  levels.MaxLevels = 2;
  // Numbers start at 1 and wrap after MaxLevels, so 3 of 2 becomes 1.
  EXPECT_THAT(scenes_for({1, 2, 3}), ElementsAre(1, 2, 1));
  levels.LevelsRotationMode = LevelsRotationMode::ExcludeRing;
  levels.MaxLevels = 5;
  levels.ExludeRepeatLevels = 2;
  // The first two levels are played only once. After 5 the ring is 3, 4, 5, so 6 gives 3, 8 gives
  // 5 and 9 gives 3 again.
  EXPECT_THAT(scenes_for({5, 6, 8, 9}), ElementsAre(5, 3, 5, 3));
}

TEST_F(Levels, ClosingTheDefeatStateEndsTheLevelOnceAndTheFaderRunsItsCourse) {
  BootBare();
  std::vector<LevelResult> results;
  GameC::Instance->OnLevelEnd.Add([&](LevelResult result) { results.push_back(result); });
  int fades = 0;
  Menu().activeSlashUI->onFadeFinish.Add([&] { ++fades; });
  State::Start<LoseState>();
  Menu().loseUI->Close();
  // The second Close must add no second result.
  Menu().loseUI->Close();
  EXPECT_THAT(results, ElementsAre(LevelResult::Lose));
  RunFor(1.9F);
  EXPECT_EQ(fades, 0);
  RunFor(2);
  EXPECT_EQ(fades, 1);
  // The finish event comes before the fader is switched off, so listeners run while it still
  // covers the screen.
  EXPECT_TRUE(Menu().activeSlashUI->IsActive());
  RunFor(0.3F);
  EXPECT_FALSE(Menu().activeSlashUI->IsActive());
}

TEST_F(Levels, FinishingLeadsThroughTheVictoryScreenToANewGame) {
  BootBare();
  // Does not keep the scene alive: it turns false once the scene is gone, which the check below
  // uses to tell that a new one was loaded.
  const engine::Ref<GameScene> first = Level();
  State::Start<FinishState>();
  EXPECT_FALSE(GameC::Instance->MoveJoystick->IsActive());
  RunFor(3.5F);
  ASSERT_TRUE(State::Is<WinState>());
  ASSERT_TRUE(ClickButton(*Menu().winUI, "CONTINUE"));
  // Reports the splash as shown by hand rather than waiting for it. The cast to a reference throws
  // if the current state is not an EndOfGame.
  dynamic_cast<EndOfGame&>(*State::CurState()).OnSplashShown();
  RunFor(0.5F);
  EXPECT_FALSE(first);
  EXPECT_TRUE(State::Is<GamePlaingState>());
  EXPECT_TRUE(InputController::Instance->Interactable());

  // Pausing puts another state of the same type on top, so only the address can tell whether
  // Resume returned to this one.
  State* playing = State::CurState();
  State::Pause<GamePlaingState>();
  Step();
  EXPECT_TRUE(State::IsPause());
  State::Resume();
  EXPECT_EQ(State::CurState(), playing);
}

TEST_F(Levels, ASlowSecondLowersTheQualityAndAFastOneRaisesIt) {
  BootBare();
  // 40 frames at 16 a second are 2.5 s of slow play; the 50 frames at 22 a second below last about
  // 2.3 s. Physics takes longer steps at the lowest quality, 0.04 s against 0.02 s.
  Step(40, 1.0F / 16);
  EXPECT_EQ(engine::Quality::Level(), 0);
  EXPECT_FLOAT_EQ(engine::Clock::PhysicsStep(), 0.04F);
  Step(50, 1.0F / 22);
  EXPECT_EQ(engine::Quality::Level(), 4);
  EXPECT_FLOAT_EQ(engine::Clock::PhysicsStep(), 0.02F);
}

TEST_F(Levels, AnOldSystemStaysAtTheLowestQuality) {
  // Set before booting, so that the game finds the old system when it starts.
  engine::Device::SetSystemLevel(28);
  BootBare();
  RunFor(3);
  EXPECT_EQ(engine::Quality::Level(), 0);
}

TEST_F(Levels, ANewFadeReplacesARunningOne) {
  BootBare();
  ActiveSplashUI& fader = *Menu().activeSlashUI;
  fader.Hide();
  RunFor(0.5F);
  fader.Show();
  // This is 2.3 s after Hide. If the first fade were still running, it could end in this time and
  // switch the fader off under the new one.
  RunFor(1.8F);
  EXPECT_TRUE(fader.IsActive());
}

}  // namespace

}  // namespace game
