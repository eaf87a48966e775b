/*
 * Draws one inventory cell from the record at `Pos` and plays a trigger for some kinds of change.
 * No record is kept here: `UpdateView` reads the current inventory each time, so the item can be
 * hidden during a drag and brought back by another call.
 */
#include "inventory/inv_cell.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

void InvCell::SetSelected(bool selected) {
  _selected = selected;
  Animator->SetBool("Selected", selected);
}

void InvCell::UpdateView() {
  const Inventory& inventory = Inventory::Current();
  // Tested first because `GetItem` throws for an empty cell. `Pos` must not be the trash slot, for
  // which the test itself throws.
  if (inventory.IsCellEmpty(Pos)) return HideItem();
  const InventoryData record = inventory.GetItem(Pos);
  const ItemSettings& item = inventory.GetItemSettings(record.ItemId);
  Icon->sprite = item.Icon;
  Icon->SetActive(true);
  CountText->SetNumber(record.Count);
  // An item that can't stack shows no count.
  CountText->SetActive(item.MaxStackCount != 1);
}

void InvCell::HideItem() {
  Icon->SetActive(false);
  CountText->SetActive(false);
}

void InvCell::AnimateCellChange(InventoryChangeMode mode) {
  UpdateView();
  // The remaining modes, such as `Remove` and `Move`, only redraw the cell.
  if (mode == InventoryChangeMode::Add) PlayAnimation("Add");
  if (mode == InventoryChangeMode::Place) PlayAnimation("Place");
  if (mode == InventoryChangeMode::Consume) PlayAnimation("Consume");
  if (mode == InventoryChangeMode::Merge) PlayAnimation("Merge");
}

void InvCell::PlayAnimation(std::string_view trigger) { Animator->SetTrigger(trigger); }

std::string InvCell::ToString() const {
  const Inventory& inventory = Inventory::Current();
  if (inventory.IsCellEmpty(Pos)) return fmt::format("No Item [{}]", Pos.ToString());
  const int id = inventory.GetItem(Pos).ItemId;
  return fmt::format("Item [{} {}:  {}]", Pos.ToString(), id, inventory.GetItemSettings(id).Name);
}

void InvCell::InitInternal() {
  Icon->SetActive(false);
  SetSelected(false);
}

}  // namespace game
