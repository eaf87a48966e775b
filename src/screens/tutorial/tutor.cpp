/*
 * Moves the player through the tutorial, with the step number in the save as the truth and
 * `curStep` as a copy read from it. Completing a step saves the next number, clears the guide and
 * the quest panels, and checks the new step, which is either passed at once because its deed is
 * done or set up. `StartStep` then points the guide. Changes of dynamite and level come in through
 * listeners and can move the guide or complete a step.
 */
#include "screens/tutorial/tutor.h"

#include "base/buildings/set_resourses.h"
#include "base/power/transformator.h"
#include "base/travel/train.h"
#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "player/hero/player_body.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/menu_ui.h"
#include "screens/travel/train_progress_ui.h"
#include "screens/tutorial/collectable_spawner.h"
#include "screens/tutorial/quest_panels.h"
#include "services/analytics/analytics_helper.h"

namespace game {

using enum TutorStep;

namespace {

void OpenTrain() {
  SLS::Data().Game.OpenTrain.Set(true);
  if (const auto train = GameC::Instance->GameScene->Train) train->UpduteTrainPanel();
  MenuUI::Instance->TrainProgressUI->Show();
}

void HideQuestPanels() {
  const MenuUI& menu = *MenuUI::Instance;
  menu.WoodQuestPanel->Hide();
  menu.BoardQuestPanel->Hide();
  menu.GearQuestPanel->Hide();
  menu.DinamitQuestPanel->Hide();
}

TutorStep SavedStep() { return static_cast<TutorStep>(SLS::Data().Game.TutorStep.Value()); }

}  // namespace

Tutor* Tutor::Current() {
  const GameScene* scene = GameScene::Current();
  return scene ? scene->Tutor.Get() : nullptr;
}

bool Tutor::IsAt(TutorStep step) { return Current() && Current()->curStep == step; }

bool Tutor::Complete(std::initializer_list<TutorStep> steps) {
  if (std::ranges::none_of(steps, IsAt)) return false;
  Advance();
  return true;
}

void Tutor::Advance() {
  Tutor* tutor = Current();
  if (!tutor) return;
  // `FinishStep` may pass several steps before it returns, so `StartStep` reads the number from
  // the save again.
  tutor->FinishStep();
  tutor->StartStep();
}

void Tutor::ShowGuide(bool shown) {
  const Tutor* tutor = Current();
  if (tutor && tutor->CollectableSpawner) tutor->CollectableSpawner->SetActive(shown);
}

void Tutor::PointAt(engine::Object* target) {
  const GameScene* scene = GameScene::Current();
  if (!scene || !scene->Player) return;
  scene->Player->Model->SetTutorTarget(target);
  ShowGuide(target != nullptr);
}

void Tutor::FinishStep() {
  const TutorStep finished = curStep;
  AnalyticsHelper::Tutor(static_cast<int>(finished));
  // Before the step is saved as passed, so that no save holds the one without the other.
  if (finished == OpenTrainFireFance) OpenTrain();
  SLS::Data().Game.TutorStep.Add(1);
  // The guide and panels are cleared before `CheckStep`, which may show a panel and point at a
  // target for the new step. Cleared afterwards, those would be lost.
  PointAt(nullptr);
  HideQuestPanels();
  CheckStep();
}

// This can run more than once for the same step, as `SetUpStep` may end in it and `Advance` calls
// it again, so what it does must bear repeating.
void Tutor::StartStep() {
  curStep = SavedStep();
  if (engine::Object* target = TargetOf(curStep)) PointAt(target);
  // It comes after the step's own target, so that with enough dynamite already held the gate
  // replaces it.
  DinamiteCheck(SLS::Data().Game.Dinamit.Value());
  RevealDropPoints();
  if (curStep == FinishTutor) {
    SLS::Data().Game.StartButtonConditions[kFirstLevelAfterTutorial] = true;
    SLS::Save();
    MenuUI::Instance->StartWaveButton->ShowInPeace();
  }
  if (curStep == FinishTutor || curStep == CheckWoodLog) PointAt(nullptr);
}

void Tutor::CheckStep() {
  curStep = SavedStep();
  RevealDropPoints();
  // `FinishStep` checks the step after this one in turn, so a run of steps already done is passed
  // in one call, down to the first that is not.
  if (IsDeedDone(curStep)) {
    FinishStep();
    StartStep();
  } else {
    SetUpStep();
  }
}

engine::Object* Tutor::TargetOf(TutorStep step) const {
  const auto index = static_cast<std::size_t>(step);
  return index < Steps.size() ? Steps[index].Get() : nullptr;
}

SetResourses* Tutor::DropPointOf(TutorStep step) const {
  // This drop point is found through the second generator, not through `Steps`.
  if (step == BuildTransformatorTwo) {
    const Transformator* generator = GameC::Instance->GameScene->GetTransformator(1);
    return generator ? generator->SetResourses.Get() : nullptr;
  }
  const engine::Object* target = TargetOf(step);
  return target ? target->Get<SetResourses>() : nullptr;
}

void Tutor::WhenCreated() {
  GameData& game = SLS::Data().Game;
  game.Coins.OnValueChanged.Add(this, &Tutor::MoneyCheck);
  game.Board.OnValueChanged.Add(this, &Tutor::BoardCheck);
  game.Dinamit.OnValueChanged.Add(this, &Tutor::DinamiteCheck);
  game.Level.OnValueChanged.Add(this, &Tutor::LevelCheck);
  curStep = SavedStep();
  // A win already in the save is noted here, so a later change of level does not complete a step
  // for it again.
  tutorialWaveWon = IsDeedDone(FarmMoney);
}

void Tutor::DinamiteCheck(int i) {
  const bool has_enough =
      (curStep == OpenFirstFance && i > 0) || (curStep == OpenSecondFireFance && i >= kSecondGateCost);
  if (!has_enough) return;
  // `extraTarget` has two entries, so the two steps tested above must stay numbered 0 and 1. At
  // the second gate, 9 dynamite changes nothing and 10 moves the guide.
  if (const auto gate = extraTarget[static_cast<int>(curStep)]) PointAt(gate.Get());
}

// Winning the tutorial's wave completes the current step, whichever it is. A win that comes a step early leads into
// `FarmMoney`, whose set-up then finds it done.
void Tutor::LevelCheck(int /*level*/) {
  if (tutorialWaveWon || !IsDeedDone(FarmMoney)) return;
  // Set before advancing, so that a change of level on the way cannot complete another step.
  tutorialWaveWon = true;
  Advance();
}

}  // namespace game
