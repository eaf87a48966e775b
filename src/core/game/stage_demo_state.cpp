/*
 * Runs a loop of stages on taps and holds. A tap turns input off and ends the stage on the form,
 * and `DoContinue` counts on to the next stage and turns input back on.
 */
#include "core/game/stage_demo_state.h"

#include "core/forms/stage_progress.h"
#include "core/input/input_controller.h"
#include "core/save/sls.h"

namespace game {

void StageDemoState::DoEndStage() {
  InputController::Instance->SetInteractable(false);
  stageProgress->EndStage(stage);
}

void StageDemoState::DoContinue() {
  ++stage;
  InputController& input = *InputController::Instance;
  input.SetInteractable(true);
  // The hold handlers are first added here, so holds earn nothing during stage 1.
  input.OnHoldEnd.Add(this, &StageDemoState::DoHoldEnd);
  input.OnHold.Add(this, &StageDemoState::DoHold);
  input.OnTap.Add(this, &StageDemoState::DoEndStage);
}

void StageDemoState::SetParametrs(const Parameters& table) {
  // A missing entry makes `at` throw, and a value of another type makes the cast throw.
  stageProgress = std::any_cast<engine::Ref<StageProgress>>(table.at("stageProgress"));
}

void StageDemoState::OnStart() {
  InputController::Instance->OnTap.Add(this, &StageDemoState::DoEndStage);
  InputController::Instance->SetInteractable(true);
  stage = 1;
  stageProgress->Reset();
  stageProgress->Show();
}

void StageDemoState::OnEnd() {
  stageProgress->Hide();
  InputController& input = *InputController::Instance;
  input.SetInteractable(false);
  input.OnHoldEnd.Remove(this, &StageDemoState::DoHoldEnd);
  input.OnHold.Remove(this, &StageDemoState::DoHold);
}

void StageDemoState::DoHold() { SLS::Data().Game.Coins.Add(1); }

}  // namespace game
