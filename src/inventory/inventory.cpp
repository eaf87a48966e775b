/*
 * Answers questions about the grid's items and changes them without raising events. Records live
 * in `Items`, keyed by cell, and the settings supply the grid's size, special slots, item list and
 * recipes. `SetItem` lets the owner's hook refuse a placement, while restoring and sorting write
 * the records straight in. A special slot falls back to its default when its item is removed.
 */
#include "inventory/inventory.h"

#include <stdexcept>

#include "core/helpers/debug_output.h"

namespace game {
namespace {

constexpr auto kOwnText = [](const auto& item) { return item.ToString(); };

template <class Listed>
[[noreturn]] void FailWithListing(const std::string& message, const Listed& listed) {
  engine::Log::Error("{}", message);
  DebugTools::ListAllItems(listed, "", kOwnText);
  throw std::out_of_range(message);
}

}  // namespace

void Inventory::Init(game::InventorySettings settings) {
  Clear();
  InventorySettings = std::move(settings);
  // The settings are stored first, because the slots and their defaults are read from them.
  // `CheckPlacement` can't keep a default item out.
  for (Cell slot{kSpecialColumn, 0}; IsSpecialSlot(slot); ++slot.y) SetItem(slot, GetSpecialDefaultItem(slot), 1);
}

void Inventory::RestoreData(const std::optional<std::vector<InventoryData>>& data) {
  if (!data) return;
  DebugTools::ListAllItems(*data, "Restore Inventory data", kOwnText);
  // An empty list thus empties the special slots too. Of two records for one cell the later one
  // wins.
  Clear();
  for (const InventoryData& record : *data) Items.Put(record);
}

bool Inventory::IsCellEmpty(Cell pos) const {
  if (pos == TrashSlot) throw std::invalid_argument("Check trash slot");
  // The special column never counts as empty, even at a row without a slot, where `GetItem` may
  // still throw.
  return pos.x != kSpecialColumn && !Items.Find(pos);
}

bool Inventory::IsSpecialSlot(Cell pos) const {
  return pos.x == kSpecialColumn && pos.y >= 0 && pos.y < std::ssize(InventorySettings.SpecialSlots);
}

int Inventory::GetSpecialDefaultItem(Cell pos) const {
  return IsSpecialSlot(pos) ? InventorySettings.SpecialSlots[pos.y].DefaultItem.Id : kNoItem;
}

bool Inventory::CanPlaceItem(Cell pos, int item) const {
  return item == kNoItem || !CheckPlacement || CheckPlacement(pos, item) || IsDefaultItem(pos, item);
}

InventoryData Inventory::GetItem(Cell pos) const {
  const InventoryData* record = Items.Find(pos);
  if (!record) FailWithListing(fmt::format("$$$ {}", pos.ToString()), GetData());
  return *record;
}

const ItemSettings& Inventory::GetItemSettings(int index) const {
  const std::vector<ItemSettings>& known = InventorySettings.Items;
  // An item's id is its index in the list of known items.
  if (index < 0 || index >= std::ssize(known)) FailWithListing(fmt::format("!! {}", index), known);
  return known[index];
}

Cell Inventory::GetEmptyCell() const {
  for (int y = 0; y < InventorySettings.InventorySize.y; ++y) {
    for (int x = 0; x < InventorySettings.InventorySize.x; ++x) {
      if (IsCellEmpty({x, y})) return {x, y};
    }
  }
  return NullCell;
}

Cell Inventory::FindItemInInventory(const std::function<bool(const InventoryData&)>& predicate) const {
  const std::vector<InventoryData> records = GetData();
  // Searches in the order of the records, not row by row.
  const auto found = std::ranges::find_if(records, predicate);
  return found == records.end() ? NullCell : found->Position;
}

int Inventory::CalcMergeItems(int fromId, int toId) const {
  // The hook's answer comes before the recipes; among those, the first active match in the list
  // wins.
  if (const int result = CheckMerge ? CheckMerge(fromId, toId) : kNoItem; result != kNoItem) return result;
  for (int i = 0; i < std::ssize(InventorySettings.Recipes); ++i) {
    const MergeRecipe& recipe = InventorySettings.Recipes[i];
    if (IsRecipeActive(i) && recipe.CheckItems(fromId, toId)) return recipe.Result.Id;
  }
  return kNoItem;
}

std::vector<Cell> Inventory::GetPossibleMergeItems(Cell pos) const {
  std::vector<Cell> partners;
  if (IsCellEmpty(pos)) return partners;
  const int item = GetItem(pos).ItemId;
  for (const InventoryData& other : GetData()) {
    // The item at `pos` is passed as `fromId` and the other as `toId`, the same way round as when
    // it is dragged there.
    if (other.Position != pos && CalcMergeItems(item, other.ItemId) != kNoItem) partners.push_back(other.Position);
  }
  return partners;
}

void Inventory::SetItem(const InventoryData& data) {
  if (CanPlaceItem(data.Position, data.ItemId)) Items.Put(data);
}

void Inventory::RemoveItem(Cell pos) {
  IsSpecialSlot(pos) ? SetItem(pos, GetSpecialDefaultItem(pos), 1) : Items.Erase(pos);
}

void Inventory::SortInventorySilent() {
  std::vector<InventoryData> records = GetData();
  // Stable, so stacks of the same item keep their relative order.
  std::ranges::stable_sort(records, {}, &InventoryData::ItemId);
  // Without this, records would also stay at their old cells.
  Clear();
  const int columns = InventorySettings.InventorySize.x;
  int placed = 0;
  for (InventoryData& record : records) {
    if (!IsSpecialSlot(record.Position)) {
      // With 5 columns the seventh item, where `placed` is 6, goes to x = 1, y = 1. Special slots
      // keep their cells and aren't counted, so they leave no gaps.
      record.Position = {placed % columns, placed / columns};
      ++placed;
    }
    Items.Put(record);
  }
}

}  // namespace game
