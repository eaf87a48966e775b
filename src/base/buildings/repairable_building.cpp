/*
 * Keeps a building's health, wrecked flag and paid boards in step with its saved record. Loading
 * fills the live fields from the record, hits lower the health until it is wrecked, and boards add
 * up until a repair resets all three. Derived classes hook in through `WhenWrecked`,
 * `WhenRepaired` and `ShowCondition`.
 */
#include "base/buildings/repairable_building.h"

#include <algorithm>

#include "core/helpers/showing.h"
#include "core/save/records.h"
#include "core/save/sls.h"

namespace game {
namespace {

constexpr int kMaxSavedHealth = 1000;

}  // namespace

void RepairableBuilding::LoadHealth() {
  BuildigInform& record = HealthRecord();
  // The flag is tested too, since a wreck is also saved with health 0 and must not be refilled.
  if (record.Health == 0 && !record.IsDestroy) {
    record.Health = Hp;
    SLS::Save();
  }
  curHp = record.Health;
  RepairHas = static_cast<float>(record.HasBoard);

  // A power group may have switched it off before it started.
  IsDestroy = IsDestroy || record.IsDestroy;
  // Tests the record and not the member, which may also be true because the power is off.
  if (record.IsDestroy) SetShown(RepairPanel, true);
  ShowCondition();
  ShowBoardsMissing();
}

void RepairableBuilding::SetDamag(int damag) {
  BuildigInform& record = HealthRecord();
  curHp -= damag;
  // Only the record is clamped: a hit of 30 at 20 health leaves `curHp` at -10 and saves 0.
  record.Health = std::clamp(curHp, 0, kMaxSavedHealth);
  if (curHp <= 0) {
    IsDestroy = true;
    record.IsDestroy = true;
    SetShown(RepairPanel, true);
    WhenWrecked();
  }
  ShowCondition();
  ShowBoardsMissing();
  SLS::Save();
}

void RepairableBuilding::AddRepair(int i) {
  BuildigInform& record = HealthRecord();
  RepairHas += static_cast<float>(i);
  record.HasBoard = static_cast<int>(RepairHas);
  ShowBoardsMissing();
  if (RepairHas < RepairCost) return;

  IsDestroy = false;
  curHp = Hp;
  RepairHas = 0;
  record.IsDestroy = false;
  record.Health = Hp;
  record.HasBoard = 0;
  SetShown(RepairPanel, false);
  ShowCondition();
  SLS::Save();
  // Comes last, so that an override finds the building already restored and saved.
  WhenRepaired();
}

void RepairableBuilding::ShowBoardsMissing() const { ShowNumber(textBoard, BoardsMissing()); }

}  // namespace game
