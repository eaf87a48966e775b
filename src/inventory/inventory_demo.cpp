/*
 * Installs sample merge and placement rules in the current inventory, then initialises and shows
 * its screen.
 */
#include "inventory/inventory_demo.h"

#include "inventory/inv_ui.h"

namespace game {
namespace {

constexpr int kLeftHandItem = 2;
constexpr int kRightHandItem = 3;
constexpr int kPairedItem = 4;
constexpr int kPairResult = 6;

}  // namespace

int InventoryDemo::CalcMergeItemsSample(int itemId1, int itemId2) {
  return itemId1 == kPairedItem && itemId2 == kPairedItem ? kPairResult : kNoItem;
}

// Ordinary cells take any item. Of the special slots, the left hand takes item 2, the right hand
// item 3, and any other takes none.
bool InventoryDemo::CheckPlacement(Cell pos, int item) {
  return !Inventory::Current().IsSpecialSlot(pos) || (pos == LeftHand && item == kLeftHandItem) ||
         (pos == RightHand && item == kRightHandItem);
}

void InventoryDemo::WhenStarted() {
  Inventory& inventory = Inventory::Current();
  inventory.Init(settings);
  inventory.CheckMerge = CalcMergeItemsSample;
  inventory.CheckPlacement = CheckPlacement;
  invUI->Init();
  invUI->Show();
}

}  // namespace game
