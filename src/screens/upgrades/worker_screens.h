/*
 * Declares the three screens that sell door, repair and lumberjack upgrades. The base class gets
 * its two rows from `Rows`, and the public press handlers use the same row builders, so what is
 * shown and what is sold come from one description. Rows are built afresh on each call and are not
 * kept, so a changed step or level is picked up at the next one.
 */
#pragma once

#include "screens/upgrades/upgrade_screen.h"

namespace game {

/// The doors' strength and the repairman's speed.
class DoorUI : public UpgradeScreen {
 public:
  float doorStep = 0, WorkerUpduteStep = 0;
  engine::Ref<engine::Text> doorPrice, workerPrice;
  engine::Ref<engine::Text> doorLevel, workerLevel;
  engine::Ref<engine::Text> doorBonus, workerBonus;
  engine::Ref<engine::Object> doorPanel, workerPanel;
  // This event and the next are raised after a successful purchase, when the level in the save has
  // already gone up.
  engine::Event<> UpduteDoorEvent;
  engine::Event<> UpduteDoorRepairEvent;

  void UpduteDoor();
  void UpduteWorker();
  // Neither balance matters to the buttons here, as both door rows leave their `button` empty.
  void ButtonStatusCoin(int /*coins*/) {}
  void ButtonStatusFood(int /*food*/) {}

 private:
  std::array<UpgradeRow, 2> Rows() override { return {DoorRow(), WorkerRow()}; }

  UpgradeRow DoorRow();
  UpgradeRow WorkerRow();
};

/// The first world's lumberjacks and the speed of the saw.
class SawMillUI : public UpgradeScreen {
 public:
  engine::Ref<engine::Button> worker, saw;
  // A worker step of 1 matches the single lumberjack that `BuyWorker` spawns for each level.
  float workerStep = 1, sawSpeedStep = 0;
  engine::Ref<engine::Text> workerPrice, sawSpeedPrice;
  engine::Ref<engine::Text> workerLevel, sawSpeedLevel;
  engine::Ref<engine::Text> workerBonus, sawSpeedBonus;
  engine::Ref<engine::Object> workerPricePanel, sawSpeedPricePanel;
  engine::Ref<engine::Object> hand;

  void BuyWorker();
  void SawSpeed();
  void ButtonStatusCoin(int coins) { EnableIfAffordable(SawRow(), coins); }
  void ButtonStatusFood(int food) { EnableIfAffordable(WorkerRow(), food); }

 private:
  void InitInternal() override;
  void ShowInternal() override;
  std::array<UpgradeRow, 2> Rows() override { return {WorkerRow(), SawRow()}; }
  void RefreshButtons() override;

  UpgradeRow WorkerRow();
  UpgradeRow SawRow();
};

/// The second world's lumberjacks and, in the row named after the saw, the speed of all lumberjacks.
class SawMillUISecond : public UpgradeScreen {
 public:
  float workerStep = 1, WorkerUpduteStep = 0;
  engine::Ref<engine::Text> workerPrice, sawSpeedPrice;
  engine::Ref<engine::Text> workerLevel, sawSpeedLevel;
  engine::Ref<engine::Text> workerBonus, sawSpeedBonus;
  engine::Ref<engine::Object> workerPricePanel, sawSpeedPricePanel;
  engine::Event<> Updute;

  void BuyWorker();
  void UpduteWorkers();

 private:
  std::array<UpgradeRow, 2> Rows() override { return {WorkerRow(), SpeedRow()}; }

  UpgradeRow WorkerRow();
  UpgradeRow SpeedRow();
};

}  // namespace game
