/*
 * Checks what the battle screens show and offers as waves are started, won and lost. BootAt writes
 * a save with a chosen level and tutorial step and boots a bare scene with a wave of three
 * enemies. Most tests then need no real fighting, because Kill raises the kill counter that the
 * wave counter and the victory follow. The rest place a target round the hero and look at its
 * indicator on the edge of the view, or read the log that play leaves behind.
 */
#include "core/audio/music_manager.h"
#include "core/forms/level_ui.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "player/hero/player.h"
#include "screens/battle/lose_ui.h"
#include "screens/battle/pointers_ui.h"
#include "screens/battle/start_boss_button.h"
#include "screens/battle/start_wave_button.h"
#include "screens/battle/wave_count.h"
#include "screens/battle/win_ui.h"
#include "screens/hud/start_form.h"
#include "screens/rewards/offers.h"
#include "screens/travel/mine_spavner_ui.h"
#include "screens/tutorial/tutor_step.h"
#include "services/analytics/analytics_helper.h"
#include "support/game/bare_waves.h"
#include "support/game/game_fixture.h"

namespace game {

namespace {

using engine::Object;

class BattleHud : public support::GameFixture {
 protected:
  // Restarts the engine first, so a test may call it several times, as the one that loops over
  // tutorial steps does. The save has to be written before the boot that reads it.
  void BootAt(int level, int step = 25) {
    RestartEngine();
    PrepareSave([=](GameData& game) {
      game.Level.Edit() = level;
      game.TutorStep.Edit() = step;
      game.OpenTrain.Edit() = step >= 15;
    });
    BootBare([](Object& root, GameScene& scene) { support::AddSlowWaves(root, scene, {3}); });
    RunFor(0.5F);
  }

  bool PressFight() { return ClickButton(*Menu().StartWaveButton, "FIGHT"); }
  // Adds the kills one at a time, so listeners see every count on the way, as they would in play,
  // and not a single jump to the total.
  void Kill(int count) {
    while (count-- > 0) Game().SpawnMonsters.Add(1);
  }
};

TEST_F(BattleHud, TheLastKillWinsTheWaveAndOffersTheNext) {
  BootAt(4);
  ASSERT_TRUE(PressFight());
  Kill(2);
  EXPECT_EQ(Menu().WaveCount->Curent->text + "/" + Menu().WaveCount->Max->text, "2/3");
  EXPECT_EQ(MusicManager::Instance->MusicMode(), MusicMode::Level);
  // Calls that would bring the start buttons back outside a battle, the first of them repeated,
  // must not do so during one.
  Level().EnableInventory();
  Level().EnableInventory();
  Menu().StartWaveButton->ShowWithHand();
  EXPECT_FALSE(Menu().StartWaveButton->IsActive() || Menu().StartBossButton->IsActive());

  Kill(1);
  EXPECT_EQ(Menu().levelUI->levelText->text, "Level 5");
  EXPECT_FALSE(GameC::Instance->OnBattle || Menu().WaveCount->IsActive() || Menu().FixAllDoor->IsActive());
  EXPECT_TRUE(Menu().StartWaveButton->IsActive() && Menu().StartBossButton->IsActive());
  EXPECT_EQ(MusicManager::Instance->MusicMode(), MusicMode::Hub);
  RunFor(1.2F);
  EXPECT_TRUE(Logged("store review"));

  // Each world counts its own wins: this one raises LevelTwoWorlds from 0 to 1 and leaves Level at
  // the 5 reached above.
  Level().World = World::Second;
  ASSERT_TRUE(PressFight());
  Kill(3);
  EXPECT_EQ(Game().Level.Value(), 5);
  EXPECT_EQ(Game().LevelTwoWorlds.Value(), 1);
}

TEST_F(BattleHud, TheStartDefeatAndVictoryScreensShowTheLevelThatTheHudShows) {
  BootAt(31);
  // The level shown is the sum of both worlds' counters, here 31 + 50 = 81.
  Game().LevelTwoWorlds.Set(50);
  Game().World.Set(World::Second);
  Level().World = World::Second;
  Menu().levelUI->Show();
  ASSERT_EQ(Menu().levelUI->levelText->text, "Level 81");
  Menu().loseUI->Show();
  EXPECT_EQ(Menu().loseUI->LevelText->text, "LEVEL 81");
  Menu().loseUI->Hide();
  Menu().winUI->Show();
  EXPECT_EQ(Menu().winUI->Sibling<WinUI>()->LevelText->text, "LEVEL 81");

  engine::Object& screen = Menu().Owner().AddChild("start form");
  auto& start = screen.Add<StartForm>();
  // The text sits on the panel's own object, so hiding the panel takes the number away with it.
  start.levelPanel = screen.AddChild("level");
  start.levelText = start.levelPanel->Add<engine::Text>();
  start.Show();
  EXPECT_EQ(start.levelText->text, "81");
  RunFor(start.textShowTime + 0.2F);
  EXPECT_FALSE(start.levelPanel->IsActive()) << "for a moment";
}

TEST_F(BattleHud, ALevelWithoutWavesIsNeverWon) {
  // Booted without AddSlowWaves, so there is no wave for the kill to complete and the level has to
  // stay at 1.
  BootBare();
  Kill(1);
  EXPECT_EQ(Game().Level.Value(), 1);
}

TEST_F(BattleHud, AnEarlyLevelIsOfferedAtTheStepsThatNeedAWave) {
  for (const auto& [step, offered] :
       {std::pair(7, false), {8, true}, {12, false}, {13, true}, {14, false}, {15, true}, {21, true}}) {
    SCOPED_TRACE(step);
    BootAt(1, step);
    EXPECT_EQ(Menu().StartWaveButton->IsActive(), offered);
    // Called directly because the button is hidden at steps 7, 12 and 14 and could not be clicked.
    // Winning the wave leaves the tutorial step alone, so the same answer is expected afterwards.
    Menu().StartWaveButton->StartWave();
    Kill(3);
    EXPECT_EQ(Menu().StartWaveButton->IsActive(), offered);
  }
}

TEST_F(BattleHud, ABossOpensAfterItsTenthWave) {
  BootAt(10);
  const StartBossButton& boss = *Menu().StartBossButton;
  // Level 10 means that nine waves are won and the tenth is still to come; the boss opens at level
  // 11, hence "1 more wave" below.
  EXPECT_EQ(boss.name->text, "open wave 10");
  ASSERT_TRUE(Click(*boss.button));
  EXPECT_FALSE(Level().Boss);
  EXPECT_EQ(boss.name->text, "win 1 more wave") << "a tap on the lock is answered";
  RunFor(2.5F);
  EXPECT_EQ(boss.name->text, "open wave 10");

  Game().Level.Add(1);
  EXPECT_EQ(boss.name->text, "BOSS");
  // A count left over from an earlier fight, which starting the boss must reset to 0.
  Level().CurBossCount = 4;
  ASSERT_TRUE(Click(*boss.button));
  EXPECT_TRUE(Level().Boss && GameC::Instance->OnBattle);
  EXPECT_EQ(Level().CurBossCount, 0);
  EXPECT_FALSE(boss.IsActive() || Menu().StartWaveButton->IsActive());
  Level().FinishWave("lose");
  EXPECT_EQ(AnalyticsWith(R"({"stage_number":1,"result":"lose"})").size(), 1);
}

// Wherever the target lies, its indicator stands on the edge of the view beside the buttons there, never over one.
TEST_F(BattleHud, AnIndicatorNeverCoversAButton) {
  BootAt(4);
  Object& target = Make([](Object& object) { object.Add<PointerTarget>(); });
  Menu().PointersUI->AddTarget(target.Require<PointerTarget>());
  const Object& indicator = *Menu().PointersUI->Owner().Children().front();
  const auto covered = [&]() -> const engine::Button* {
    // Uses the area that PointersUI reports for the indicator, not the plain rectangle of its
    // object.
    const engine::Rect mine = PointersUI::Covered(indicator.Require<engine::UiRect>());
    for (const engine::Button* button : engine::Button::AllLive()) {
      if (!IsReachable(button->Owner())) continue;
      const engine::Rect other = button->Sibling<engine::UiRect>()->ScreenRect();
      // The comparisons are strict, so an indicator that only touches a button's edge does not
      // count as covering it.
      if (mine.min.x < other.max.x && other.min.x < mine.max.x && mine.min.y < other.max.y && other.min.y < mine.max.y)
        return button;
    }
    return nullptr;
  };
  int shown = 0;
  for (float bearing = 0; bearing < 360; bearing += 5) {
    // Goes round the hero at a distance of 60 in steps of 5 degrees, which makes 72 places.
    target.SetPosition(Hero().Position() + engine::Euler(0, bearing, 0) * engine::kForward * 60.0F);
    Step();
    if (!indicator.IsActive()) continue;
    ++shown;
    const engine::Button* button = covered();
    EXPECT_EQ(button, nullptr) << "at " << bearing << " over " << (button ? button->Owner().Name() : "");
  }
  // Directions where the target is in view show no indicator and are skipped. Asking for more than
  // 60 of the 72 keeps the test from passing with an indicator that hardly ever appears.
  EXPECT_GT(shown, 60);
}

TEST_F(BattleHud, AnIndicatorPointsAtWhatIsOutOfViewAndGoesWithIt) {
  BootAt(4);
  Object& target = Make([](Object& object) { object.Add<PointerTarget>(); });
  PointersUI& pointers = *Menu().PointersUI;
  pointers.AddTarget(target.Require<PointerTarget>());
  // Adding the same target again must not give it a second indicator.
  pointers.AddTarget(target.Require<PointerTarget>());
  ASSERT_EQ(pointers.Owner().Children().size(), 1);
  const Object& indicator = *pointers.Owner().Children().front();

  for (const float side : {-1.0F, 1.0F}) {
    target.SetPosition({0, 0, 50 * side});
    Step();
    EXPECT_TRUE(indicator.IsActive());
    // The world's z axis runs across the screen, so a target at z -50 puts the indicator at x 45,
    // and one at z 50 at x 495.
    EXPECT_NEAR(MiddleOf(indicator).x, 270 + 225 * side, 1);
    EXPECT_NEAR(MiddleOf(indicator).y, 480, 30);
    EXPECT_NEAR(indicator.Right().x, side, 0.01F);
  }
  target.SetPosition({0, 0, 5});
  Step();
  EXPECT_FALSE(indicator.IsActive());
  target.Destroy();
  // The target went without being removed from the pointers, so they have to notice that and drop
  // its indicator themselves.
  Step(2);
  EXPECT_TRUE(pointers.Owner().Children().empty());
}

TEST_F(BattleHud, EveryLineInTheTerminalSaysWhatItIs) {
  BootAt(4);
  ASSERT_TRUE(PressFight());
  Kill(3);
  RunFor(1);
  // This and the calls after it touch more of the game, so that their log lines are checked along
  // with those of the battle.
  AnalyticsHelper::Tutor(static_cast<int>(TutorStep::OpenDinamitFourFireFance));
  Menu().MineSpavnerUI->Show();
  Menu().StartBossButton->SetActive(false);
  Menu().StartBossButton->SetActive(true);
  // A lone value, or a name run together with a number, says nothing to whoever reads it.
  const auto bare = [](std::string line) {
    // Cuts out markup tags first, so "<b>12</b>" is judged as "12" and found bare. "wave 3" passes
    // because it has a space, while "wave3" does not.
    for (std::size_t open = line.find('<'); open != std::string::npos; open = line.find('<')) {
      line.erase(open, line.find('>', open) - open + 1);
    }
    const bool one_word = line.find(' ') == std::string::npos;
    return one_word && (line.empty() || line == "true" || line == "false" ||
                        std::ranges::any_of(line, [](char c) { return std::isdigit(c) != 0; }));
  };
  ASSERT_FALSE(LogLines().empty());
  for (const std::string& line : LogLines()) EXPECT_FALSE(bare(line)) << line;
}

}  // namespace

}  // namespace game
