/*
 * Carries a level through its end as a chain of states. `FinishState` locks the input and waits,
 * `WinState` shows its screen and saves, and `NextState` leads to `EndOfGame`, which reports the
 * result to `LevelEnd`. `OnSplashShown` then clears the level away and, after a short delay,
 * `StartNewGame` loads again. A defeat goes through `GameC::Continue` instead, once its screen is
 * closed.
 */
#include "core/game/states.h"

#include "core/forms/level_ui.h"
#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/level/level_manager.h"
#include "core/routines/routine_template.h"
#include "core/save/sls.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "screens/battle/lose_ui.h"
#include "screens/hud/active_splash_ui.h"
#include "screens/hud/menu_ui.h"

namespace game {

namespace {

constexpr const char* kResultKey = "LevelResult";
constexpr float kFinishSeconds = 3;
constexpr float kNewGameDelay = 0.1F;

engine::Routine WinAfterPause() {
  co_await engine::NextFrame{};
  co_await engine::Seconds{kFinishSeconds};
  co_await engine::NextFrame{};
  // The scene is stopped before the win state starts, so the win screen opens over a halted level.
  GameC::Instance->GameScene->StopScene();
  State::Start<WinState>();
}

}  // namespace

void LoseState::OnStart() {
  engine::Haptics::Pulse(engine::HapticPulse::kWarning);
  const MenuUI& menu = *MenuUI::Instance;
  menu.levelUI->Hide();
  menu.loseUI->OnClose.Add(this, &LoseState::OnScreenClosed);
  menu.loseUI->Show();
}

void LoseState::OnScreenClosed(UIForm& form) {
  // Unsubscribes first, so that a later closing of the same form does not continue the game again
  // through this state.
  form.OnClose.Remove(this, &LoseState::OnScreenClosed);
  GameC::Instance->Continue();
}

void WinState::NextState() { EndOfGame::StartWith(LevelResult::Win); }

void WinState::OnStart() {
  engine::Log::Info("WinState - OnStart");
  MenuUI::Instance->levelUI->Hide();
  engine::Haptics::Pulse(engine::HapticPulse::kWarning);
  GameC::Instance->OnQuit.Add(this, &WinState::OnQuit);
  MenuUI::Instance->winUI->Show();
  SLS::Save();
}

// From here `EndOfGame` reports the win, and a quit must not report it a second time.
void WinState::OnEnd() { GameC::Instance->OnQuit.Remove(this, &WinState::OnQuit); }

// Quitting on the win screen skips `EndOfGame`, so the win is reported here. It is saved again
// because the save in `OnStart` came before `LevelEnd`.
void WinState::OnQuit() {
  GameC::Instance->LevelEnd(LevelResult::Win);
  SLS::Save();
}

void FinishState::OnStart() {
  GameC::Instance->GameInput(false);
  GameC::Instance->GameScene->StartRoutine(WinAfterPause());
}

void EndOfGame::StartWith(LevelResult result) { Start<EndOfGame>(Parameters{{kResultKey, result}}); }

void EndOfGame::OnSplashShown() {
  GameC::Instance->GameScene->Release();
  GameC::Instance->LevelManager->UnloadLevel();
  MenuUI::Instance->winUI->Hide();
  RoutineTemplate::WaitAndDoRoutine(*MenuUI::Instance, kNewGameDelay, [] { Start<StartNewGame>(); });
}

void EndOfGame::SetParametrs(const Parameters& table) {
  const auto entry = table.find(kResultKey);
  // A missing key counts as a loss, but a value of another type makes the cast throw.
  win = entry == table.end() ? LevelResult::Lose : std::any_cast<LevelResult>(entry->second);
}

void EndOfGame::OnStart() {
  GameC::Instance->LevelEnd(win);
  MenuUI::Instance->activeSlashUI->Show();
}

void StartNewGame::OnStart() { GameC::Instance->LoadLevel(); }

}  // namespace game
