/*
 * Runs the game from start-up through each change of level. `WhenStarted` sets up the services and
 * the menu, then defers `CompleteInit`, which requests the first level. Each load ends in
 * `onLevelLoaded`, which starts the level's clock, finds its scene object and enters the playing
 * state. Travelling between the surface and the mine unloads the current level and takes the same
 * path. Input is governed by a lock count shared by all the forms that block it.
 */
#include "core/game/game_c.h"

#include "core/book/tutorial_book.h"
#include "core/forms/level_ui.h"
#include "core/game/action_manager.h"
#include "core/game/fps.h"
#include "core/game/states.h"
#include "core/helpers/debug_output.h"
#include "core/input/input_controller.h"
#include "core/level/game_scene_underground.h"
#include "core/level/level_manager.h"
#include "core/routines/routine_template.h"
#include "core/save/sls.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "screens/hud/active_splash_ui.h"
#include "screens/hud/menu_ui.h"
#include "services/adverts/ads_helper.h"
#include "services/analytics/analytics_helper.h"
#include "services/services.h"

namespace game {

using engine::Clock;

namespace {

constexpr int kFrameRate = 40;

double Minutes(std::chrono::system_clock::duration span) {
  // Keeps the fraction: 90 seconds are 1.5 minutes.
  return std::chrono::duration<double, std::chrono::minutes::period>(span).count();
}

}  // namespace

int GameC::getSDKInt() { return engine::Device::SystemLevel(); }

void GameC::OpenDataFolder() {
  Services::Current();
  engine::Preferences::Current();
}

int GameC::SecondsSinceLevelStart() const {
  // The cast cuts off the fraction, so 59.9 seconds count as 59.
  return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(Clock::Wall() - StartLevelTime).count());
}

void GameC::LoadLevel() {
  LevelManager->LoadLevel(LevelManager::kSurface, [this] { onLevelLoaded(); });
}

void GameC::MoveToLevel() {
  isDead = true;
  TravelTo(LevelManager::kSurface);
}

void GameC::MoveToMine() { TravelTo(LevelManager::kMine); }

void GameC::LevelEnd(LevelResult result) {
  level_started_ = false;
  const auto span = Clock::Wall() - StartLevelTime;
  // Time is added only when a level ends, so one still running at quitting is not in the logged
  // total.
  plaingTime += span;
  MyDebug::LogBlue(fmt::format("Finish Level {} at {}", SLS::Data().Game.Level.Value(), Minutes(span)));
  GameScene->GetLevelProgress();
  OnLevelEnd.Raise(result);
}

void GameC::Continue() { EndOfGame::StartWith(LevelResult::Lose); }

void GameC::Restart() {
  GameScene->GetLevelProgress();
  MenuUI::Instance->TutorialBook->ResetUncomplited();
  EndOfGame::StartWith(LevelResult::Restart);
}

void GameC::GameInput(bool active) {
  // Locks are counted, since forms can overlap: with two open, closing one leaves 1 and the input
  // stays off. The floor at zero keeps a surplus release from cancelling the next lock.
  inputLock = std::max(0, inputLock + (active ? -1 : 1));
  InputController::Instance->SetInteractable(inputLock == 0);
  if (inputLock > 0) {
    MyDebug::LogRed("GameInput");
  } else {
    MyDebug::LogGreen("GameInput");
  }
}

// The screens and the input have started by the time they are initialised.
engine::HookOrder GameC::Order() const { return {.start = 1}; }

void GameC::WhenCreated() {
  // The first one created keeps the place; a later one does not replace it.
  if (!Instance) Instance = this;
  DebugState = false;
}

void GameC::WhenStarted() {
  Clock::SetTargetFrameRate(kFrameRate);
  AnalyticsHelper::Init();
  MenuUI::Instance->Init();
  AdsHelper::Instance->Init();
  GameData& game = SLS::Data().Game;
  game.SpawnMonsters.Set(0);
  RoutineTemplate::DoAfterNextFrameRoutine(*this, [this] { CompleteInit(); });
  game.Level.OnValueChanged.Add(*this, [](int level) { engine::Log::Info("Level Change {}", level); });
}

void GameC::EachLateFrame() {
  if (!debug_overlay) return;
  debug_overlay->SetActive(DebugState);
  if (DebugState) State::DebugOverlay(*debug_overlay);
}

void GameC::WhenFocusLost() {
  // Saving comes first, so that whatever it puts into the preferences is included in the flush.
  SLS::Save();
  engine::Preferences::Current().Flush();
}

void GameC::WhenQuitting() { MyDebug::LogBlue(fmt::format("Playtime  {}", Minutes(plaingTime))); }

// The static events would otherwise carry listeners over to the next engine.
void GameC::WhenDestroyed() {
  for (engine::Event<>* event :
       {&GameScene::StartWaveAction, &GameScene::FinishWaveAction, &GameSceneUnderground::StartWaveAction,
        &GameSceneUnderground::FinishWaveAction, &ActionManager::StartGameAction, &ActionManager::FinishGameAction}) {
    event->Clear();
  }
}

void GameC::CompleteInit() {
  // Listeners hear of this before the first level is requested, so they can still prepare for it.
  OnInitComplite.Raise();
  LoadLevel();
  fps->Init();
}

void GameC::TravelTo(int level) {
  // The panel goes up before the old level is unloaded and stays until `onLevelLoaded` takes it
  // down, which covers the gap between the two.
  MenuUI::Instance->LoadingPanel->SetActive(true);
  LevelManager->UnloadLevel();
  LevelManager->LoadLevel(level, [this] { onLevelLoaded(); });
}

void GameC::onLevelLoaded() {
  const MenuUI& menu = *MenuUI::Instance;
  menu.levelUI->Show();
  menu.activeSlashUI->Hide();
  level_started_ = true;
  menu.LoadingPanel->SetActive(false);
  // Set before `OnLevelStart`, so that listeners asking for the seconds since the start get those
  // of this level.
  StartLevelTime = Clock::Wall();
  // `GameScene` is looked up only afterwards, so a listener must not expect it to point at the new
  // level yet.
  OnLevelStart.Raise(SLS::Data().Game.Level.Value());

  const engine::Object* controller = engine::Scenes::FindWithTag("GameScene");
  GameScene = controller ? controller->Get<game::GameScene>() : nullptr;
  // A level without a tagged scene object still counts as started, but the playing state is not
  // entered.
  if (!GameScene) return;
  // The scene is initialised and started before the playing state begins, so the state finds it
  // ready.
  GameScene->Init();
  GameScene->StartScene();
  State::Start<GamePlaingState>();
}

bool InBattle() { return GameC::Instance->OnBattle; }

}  // namespace game
