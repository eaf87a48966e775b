/*
 * Builds the rows of the door, first sawmill and second sawmill screens, and carries a purchase
 * into the world. A press handler makes its row anew from the current save and widgets and hands
 * it to `Buy`; if that returns false, the handler does nothing more. On true it raises an event or
 * tells the mill what to do. The rows refer to the save's own level and currency, so `Buy` works
 * on the save and not on a copy. The first sawmill also ties its two buttons to the coin and food
 * balances.
 */
#include "screens/upgrades/worker_screens.h"

#include "base/wood/saw_mill.h"
#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/save/game_data.h"
#include "screens/tutorial/tutor.h"
#include "services/analytics/analytics_helper.h"

namespace game {

void DoorUI::UpduteDoor() {
  if (Buy(DoorRow())) UpduteDoorEvent.Raise();
}

void DoorUI::UpduteWorker() {
  if (Buy(WorkerRow())) UpduteDoorRepairEvent.Raise();
}

// The view ends at the panel and leaves `button` empty, so this row's button is never greyed out.
UpgradeRow DoorUI::DoorRow() {
  return {.view = {doorPrice, doorLevel, doorBonus, doorPanel},
          .prices = Prices().UpduteDoor,
          .currency = Game().Board,
          .level = Game().UpduteDoor,
          .step = doorStep,
          .report_name = "updute_door"};
}

UpgradeRow DoorUI::WorkerRow() {
  return {.view = {workerPrice, workerLevel, workerBonus, workerPanel},
          .prices = Prices().UpduteDoorRepair,
          .currency = Game().Coins,
          .level = Game().UpduteDoorRepair,
          .step = WorkerUpduteStep,
          .report_name = "repair_man_speed"};
}

void SawMillUI::BuyWorker() {
  if (!Buy(WorkerRow())) return;
  GameC::Instance->GameScene->SawMill->SpawnLumberJack();
  // The hand is put away only when this purchase is what completes the tutorial step.
  if (Tutor::Complete(TutorStep::BuyLumberJack)) hand->SetActive(false);
}

void SawMillUI::SawSpeed() {
  if (Buy(SawRow())) GameC::Instance->GameScene->SawMill->SetSawSpeed();
}

// Coins pay for the saw and food for the lumberjack, so a change of one balance touches just the
// button that it pays for.
void SawMillUI::InitInternal() {
  Game().Coins.OnValueChanged.Add(this, &SawMillUI::ButtonStatusCoin);
  Game().Food.OnValueChanged.Add(this, &SawMillUI::ButtonStatusFood);
}

void SawMillUI::ShowInternal() {
  UpgradeScreen::ShowInternal();
  hand->SetActive(Tutor::IsAt(TutorStep::BuyLumberJack));
}

void SawMillUI::RefreshButtons() {
  ButtonStatusCoin(Game().Coins.Value());
  ButtonStatusFood(Game().Food.Value());
}

// `opens_shop` is asked again for each row built, so the row can begin to offer the shop once the
// player has been introduced to it.
UpgradeRow SawMillUI::WorkerRow() {
  return {.view = {workerPrice, workerLevel, workerBonus, workerPricePanel, worker},
          .prices = Prices().BuyWorkerPrice,
          .currency = Game().Food,
          .level = Game().UpduteSawMillWorkerLevel,
          .step = workerStep,
          .report_name = "buy_lumberjack",
          .opens_shop = IsShopIntroduced(),
          .unit = ""};
}

UpgradeRow SawMillUI::SawRow() {
  return {.view = {sawSpeedPrice, sawSpeedLevel, sawSpeedBonus, sawSpeedPricePanel, saw},
          .prices = Prices().SawMillPrice,
          .currency = Game().Coins,
          .level = Game().UpduteSawMillLevel,
          .step = sawSpeedStep,
          .report_name = "saw_speed"};
}

void SawMillUISecond::BuyWorker() {
  if (!Buy(WorkerRow())) return;
  // The row has no `report_name`, so `Buy` sends no upgrade event for it; this one records the
  // purchase instead.
  AnalyticsHelper::SkinUnlock("SawMill_two", "lumberjack", "common", "buy");
  GameC::Instance->GameScene->SawMillTwo->SpawnLumberJack();
}

void SawMillUISecond::UpduteWorkers() {
  if (Buy(SpeedRow())) Updute.Raise();
}

UpgradeRow SawMillUISecond::WorkerRow() {
  return {.view = {workerPrice, workerLevel, workerBonus, workerPricePanel},
          .prices = Prices().BuyWorkerPriceTwo,
          .currency = Game().Food,
          .level = Game().UpduteSawMillWorkerLevelTwo,
          .step = workerStep,
          .opens_shop = true,
          .unit = ""};
}

UpgradeRow SawMillUISecond::SpeedRow() {
  return {.view = {sawSpeedPrice, sawSpeedLevel, sawSpeedBonus, sawSpeedPricePanel},
          .prices = Prices().UpduteWorkers,
          .currency = Game().Coins,
          .level = Game().UpduteSawMillWorker,
          .step = WorkerUpduteStep,
          .opens_shop = true};
}

}  // namespace game
