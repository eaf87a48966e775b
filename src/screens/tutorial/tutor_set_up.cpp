/*
 * Decides whether a step's deed is already done, brings out the drop points that the level hides,
 * and shows the panels and buttons that a step needs. `CheckStep` calls on these in turn: it
 * reveals the drop points, tests the deed, and sets the step up only if it is not done. Showing a
 * quest panel can complete the step and run that whole chain again inside the call, so code after
 * it must not rely on the step being the same.
 */
#include "base/buildings/building.h"
#include "base/buildings/set_resourses.h"
#include "core/camera/camera_mover.h"
#include "core/game/game_c.h"
#include "core/helpers/debug_output.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "screens/battle/start_boss_button.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/menu_ui.h"
#include "screens/tutorial/quest_panels.h"
#include "screens/tutorial/tutor.h"
#include "screens/tutorial/tutor_deeds.h"

namespace game {

using enum TutorStep;

namespace {

constexpr int kRepairBoards = 50;
constexpr float kTourWait = 1;

/// A drop point that the level starts with hidden, and the step that brings it out.
struct HiddenDropPoint {
  TutorStep paid_at;
  TutorStep shown_from;
};

// Most are brought out at the step that pays them. The second generator's comes out earlier, while
// its gears are still being gathered.
constexpr HiddenDropPoint kHiddenDropPoints[] = {
    {BuildingTransformator, BuildingTransformator},
    {BuildTower, BuildTower},
    {BuildWeaponShop, BuildWeaponShop},
    {OpenTrainFireFance, OpenTrainFireFance},
    {OpenDinamitFourFireFance, OpenDinamitFourFireFance},
    {BuildTransformatorTwo, FarmGears},
};

}  // namespace

// A step that gathers for a building is done once that stands. Whether enough is held is the quest panels' test.
bool Tutor::IsDeedDone(TutorStep step) const {
  GameData& game = SLS::Data().Game;
  // A step with a record is settled here and never reaches the switch below.
  if (const BuildigInform* record = DeedRecord(game, step)) return record->IsBuild;
  switch (step) {
    case FarmMoney:
      return game.Level.Value() > kTutorialWave;
    case FarmGearsTower:
    case BuildTower:
      // While the tower has no drop point, both steps count as not done.
      return DropPointOf(BuildTower) && game.Traps.at(DropPointOf(BuildTower)->building->Index).IsBuild;
    case BuildTransformatorThree:
      // Always done, so `CheckStep` passes over this step without setting it up.
      return true;
    case BuyLumberJack:
      return game.UpduteSawMillWorkerLevel.Value() > 0;
    case FarmDinamitFiveFireFance:
      // In a level without this gate the gathering counts as done, so the tutorial does not wait
      // for something that cannot be opened.
      return game.FireFance[4].IsBuild || !TargetOf(OpenFiveFirefance);
    case OpenFiveFirefance: {
      // A gate whose object is switched off counts as opened, even if its record does not say so.
      const bool done = game.FireFance[4].IsBuild || !TargetOf(step) || !TargetOf(step)->IsActiveSelf();
      DebugPell::Massage(done ? "Finish step" : "Start step");
      return done;
    }
    case WoodMiningForRepair:
      // Each piece of wood counts as a board still to be sawn: 20 boards and 30 wood are enough
      // for 50, while 20 and 29 are not.
      return game.Board.Value() >= kRepairBoards - game.Wood.Value();
    default:
      return false;
  }
}

void Tutor::RevealDropPoints() const {
  if (engine::Object* gear_car = TargetOf(FarmGearsTower); gear_car && curStep >= FarmGearsTower)
    gear_car->SetActive(true);
  for (const auto& [paid_at, shown_from] : kHiddenDropPoints) {
    const SetResourses* drop_point = curStep >= shown_from ? DropPointOf(paid_at) : nullptr;
    // A drop point already paid is left as it is, since the step comparison alone would bring it
    // out again at every later step.
    if (drop_point && !IsDeedDone(paid_at)) drop_point->SetActive(true);
  }
}

// A quest panel may complete the step as it is shown, so only `StartStep`, which reads the step anew, follows one.
void Tutor::SetUpStep() {
  const MenuUI& menu = *MenuUI::Instance;
  switch (curStep) {
    case OpenSecondFireFance:
      SetUpSecondGate();
      break;
    case WoodMining:
    case WoodMiningForRepair:
      menu.WoodQuestPanel->Show();
      break;
    case MakeBoardsWeaponShop:
      GameC::Instance->GameScene->Camera->ShowObject({TargetOf(BuildWeaponShop)}, /*show=*/true, /*stopTime=*/false,
                                                     kTourWait);
      // After the camera has been sent to the shop, this step needs the same board panel as the
      // ones below.
      [[fallthrough]];
    case MakeBoards:
    case MakeBoardsCornFarm:
    case MoveToSawmillGet:
      menu.BoardQuestPanel->Show();
      break;
    case FarmMoney:
      menu.StartWaveButton->ShowWithHand();
      break;
    case FarmGearsTower:
      menu.GearQuestPanel->Show();
      break;
    case FarmDinamitTrain:
      menu.StartWaveButton->ShowWithHand();
      menu.DinamitQuestPanel->Show();
      break;
    case OpenTrainFireFance:
      SetUpTrainGate();
      break;
    case FarmDinamitFourFireFance:
      menu.StartBossButton->SetActive(true);
      menu.StartWaveButton->ShowInPeace();
      menu.DinamitQuestPanel->Show();
      break;
    case OpenDinamitFourFireFance:
      menu.StartWaveButton->ShowInPeace();
      menu.StartWaveButton->Hand->SetActive(false);
      break;
    case FarmGears:
      // Here `StartStep` runs before the panel. The gear panel clears the guide when it first
      // counts, so the guide stays off for this step, and the early return keeps a second
      // `StartStep` from pointing it again.
      StartStep();
      menu.StartWaveButton->Hand->SetActive(false);
      menu.GearQuestPanel->Show();
      return;
    case FarmDinamitFiveFireFance:
      menu.DinamitQuestPanel->Show();
      break;
    case FixGenerator:
      // Too few boards leave the step without its own `StartStep`.
      if (SLS::Data().Game.Board.Value() < kRepairBoards) return;
      break;
    case FinishTutor:
    case BuildFireFance:
    case BuildHotel:
    case CheckWoodLog:
      // For these steps `StartStep` is left to the caller: `Advance` and `CheckStep` both run it
      // after `FinishStep`.
      return;
    default:
      break;
  }
  // When `CheckStep` sets a step up without finishing one first, nothing after it points the
  // guide, so the set-up does so here.
  StartStep();
}

void Tutor::SetUpSecondGate() {
  GameData& game = SLS::Data().Game;
  // A wave is offered only at level 1 with less than the cost in hand. Otherwise the stock is set
  // to exactly the cost, which lets `DinamiteCheck` point at the gate: 4 held at level 2 becomes
  // 10.
  if (game.Dinamit.Value() >= kSecondGateCost || game.Level.Value() != 1) {
    game.Dinamit.Set(kSecondGateCost);
  } else {
    MenuUI::Instance->StartWaveButton->ShowWithHand();
  }
}

// Waves are the only source of dynamite so far, so the button goes only if the gate can be paid.
void Tutor::SetUpTrainGate() {
  const SetResourses* gate = DropPointOf(OpenTrainFireFance);
  // If the gate needs 15 and 12 are held, the button stays. With no gate to pay, it goes.
  if (gate && SLS::Data().Game.Dinamit.Value() < gate->NeedToBuild()) {
    MenuUI::Instance->StartWaveButton->ShowInPeace();
  } else {
    MenuUI::Instance->StartWaveButton->SetActive(false);
  }
}

}  // namespace game
