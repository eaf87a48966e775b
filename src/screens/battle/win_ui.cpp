/*
 * Runs the screen for a won level. Showing it writes the level number, hands the reward display a
 * randomly drawn model and plays the effects. Either button closes the form first, then restarts
 * the game or starts the end of the game with a win.
 */
#include "screens/battle/win_ui.h"

#include <fmt/core.h>

#include "core/game/game_c.h"
#include "core/game/states.h"
#include "core/save/sls.h"
#include "engine/animation/particles.h"
#include "engine/scene/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/rewards/win_reward.h"

namespace game {

namespace {

constexpr int kRewardModels = 4;

}  // namespace

void WinUI::OnRestartClick() {
  Close();
  GameC::Instance->Restart();
}

void WinUI::OnContinueClick() {
  Close();
  EndOfGame::StartWith(LevelResult::Win);
}

void WinUI::InitInternal() {
  WinRewardUI->Init();
  RestartButton->OnClick.Add(this, &WinUI::OnRestartClick);
  ContinueButton->OnClick.Add(this, &WinUI::OnContinueClick);
}

void WinUI::ShowInternal() {
  UIForm::ShowInternal();
  LevelText->text = fmt::format("LEVEL {}", SLS::Data().Game.TotalLevel());
  // The model is drawn afresh at each showing, so it is not tied to the level.
  WinRewardUI->ShowReward(engine::Chance().Range(0, kRewardModels));
  for (const auto& effect : effects) effect->Play();
}

}  // namespace game
