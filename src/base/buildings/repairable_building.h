#pragma once

#include "base/buildings/building.h"

namespace engine {
class Text;
}

namespace game {

struct BuildigInform;

/// A building that enemies can wreck and the hero mends with boards.
class RepairableBuilding : public Building {
 public:
  engine::Ref<engine::Text> textBoard;  // The boards still missing.
  int curHp = 0;

  void SetDamag(int damag) override;
  void AddRepair(int i) override;
  int NeedToRapire() const override { return static_cast<int>(RepairCost) - static_cast<int>(RepairHas); }
  bool TakesBoards() const override { return IsDestroy; }

 protected:
  virtual BuildigInform& HealthRecord() const { return Record(); }

  /// Every hit that leaves it without health, not only the first.
  virtual void WhenWrecked() {}
  virtual void WhenRepaired() {}

  /// After loading, each hit and a repair.
  virtual void ShowCondition() {}

  /// A record without health that is not wrecked is a new one, and starts at `Hp`.
  void LoadHealth();
  void ShowBoardsMissing() const;
};

}  // namespace game
