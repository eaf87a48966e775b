#pragma once

#include "engine/scene/component.h"
#include "inventory/inventory.h"

namespace game {

class InvUI;

/// Sets the inventory up with sample rules and opens its screen.
class InventoryDemo : public engine::Component {
 public:
  static constexpr Cell LeftHand{Inventory::kSpecialColumn, 0};
  static constexpr Cell RightHand{Inventory::kSpecialColumn, 1};

  engine::Ref<InvUI> invUI;
  InventorySettings settings;

  static int CalcMergeItemsSample(int itemId1, int itemId2);
  static bool CheckPlacement(Cell pos, int item);

 private:
  void WhenStarted() override;
};

}  // namespace game
