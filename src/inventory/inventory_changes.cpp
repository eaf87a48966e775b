/*
 * Changes what the cells hold and raises OnInventoryChanged for them. MoveItem chooses between
 * trashing, placing, merging, stacking and swapping. Stack and Swap write Items first and report
 * through Moved afterwards, so a listener finds both cells settled; Refuse reports a move that
 * changed nothing. AddItem with NullCell fills open stacks before it takes an empty cell.
 */
#include <stdexcept>

#include "engine/scene/clock.h"
#include "inventory/inventory.h"

namespace game {

void Inventory::AddItem(Cell pos, int id, int count) {
  if (pos == NullCell) {
    const int most = GetItemSettings(id).MaxStackCount;
    // A pass that does not return leaves its stack at exactly the limit, which FindOpenStack
    // skips, so the loop ends. With a limit of 10, adding 5 to a stack of 8 writes 10 and carries
    // 3 on.
    for (Cell stack = FindOpenStack(id); stack != NullCell; stack = FindOpenStack(id)) {
      const int total = GetItem(stack).Count + count;
      Items.Put({stack, id, std::min(total, most)});
      OnInventoryChanged.Raise(stack, Mode::Add);
      if (total <= most) return;
      count = total - most;
    }
    pos = GetEmptyCell();
    if (pos == NullCell) return;
  }
  SetItem(pos, id, count);
  OnInventoryChanged.Raise(pos, Mode::Place);
}

void Inventory::AddRandomItem() {
  if (GetEmptyCell() == NullCell) return;
  AddItem(NullCell, GetRandomItem ? GetRandomItem() : engine::Chance().Pick(InventorySettings.SellItems).Id, 1);
}

void Inventory::ConsumeItem(Cell pos, int count) {
  if (IsCellEmpty(pos)) return;
  // Thrown before anything changes, whereas an empty cell is passed over quietly.
  if (GetItem(pos).Count < count) throw std::invalid_argument("item.Count < count");
  Take(pos, count);
  OnInventoryChanged.Raise(pos, Mode::Consume);
}

MoveResult Inventory::MoveItem(Cell from, Cell to) {
  if (MoveLock && *MoveLock != std::pair(from, to)) return MoveResult::Cancel;
  const InventoryData moved = GetItem(from);
  if (to == TrashSlot) {
    RemoveItem(from);
    OnInventoryChanged.Raise(from, Mode::Remove);
    return MoveResult::Trash;
  }
  if (IsCellEmpty(to)) {
    if (!CanPlaceItem(to, moved.ItemId)) return Refuse(from, to);
    RemoveItem(from);
    SetItem(to, moved.ItemId, moved.Count);
    return Moved(from, Mode::Remove, to, Mode::Move);
  }
  // Has to come before merging and stacking, or a stack could be combined with itself.
  if (to == from) return Refuse(from, to);

  const InventoryData target = GetItem(to);
  // Tried before stacking, so two of the same item merge if they have a result.
  if (const int result = CalcMergeItems(moved.ItemId, target.ItemId); result != kNoItem) {
    return MergeItems(from, to, result) ? MoveResult::Merge : Refuse(from, to);
  }
  return moved.ItemId == target.ItemId ? Stack(moved, target) : Swap(moved, target);
}

bool Inventory::MergeItems(Cell from, Cell to, int item) {
  const bool in_place = GetItem(to).Count == 1;
  // The source goes first, since the cell or the stack that it frees may be the only room for the result.
  CellMap before = Items;
  const Mode source_mode = Take(from, 1);
  if (!(in_place ? CanPlaceItem(to, item) : HasRoomFor(item))) {
    Items = std::move(before);
    return false;
  }

  if (in_place) {
    SetItem(to, item, 1);
  } else {
    AddItem(NullCell, item, 1);
    Take(to, 1);
  }
  Moved(from, source_mode, to, in_place ? Mode::Merge : Mode::Consume);
  OnItemsMerged.Raise(to, item);
  return true;
}

Cell Inventory::FindOpenStack(int id) const {
  const int most = GetItemSettings(id).MaxStackCount;
  // A stack above the limit counts as open too; AddItem trims it and carries the surplus on.
  return FindItemInInventory([&](const InventoryData& record) { return record.ItemId == id && record.Count != most; });
}

bool Inventory::HasRoomFor(int id) const {
  // An overfull stack is cut back when an item is added, and what comes off it needs room as well.
  const int most = GetItemSettings(id).MaxStackCount;
  // Surpluses count against free places: with a limit of 10, stacks of 12 and 9 give -2 + 1 = -1,
  // so one more item needs an empty cell.
  int room = 0;
  for (const InventoryData& record : GetData()) {
    if (record.ItemId == id) room += most - record.Count;
  }
  const Cell empty = GetEmptyCell();
  return room > 0 || (empty != NullCell && CanPlaceItem(empty, id));
}

InventoryChangeMode Inventory::Take(Cell pos, int count) {
  const InventoryData record = GetItem(pos);
  if (record.Count <= count) {
    RemoveItem(pos);
    return Mode::Remove;
  }
  Items.Put({pos, record.ItemId, record.Count - count});
  return Mode::Consume;
}

// Moves as many as fit: with a limit of 10, 5 onto 8 gives 10 and leaves 3. A target of 12 is cut
// to 10 and Take gets -2, so the source grows from 5 to 7 and the sum stays 17.
MoveResult Inventory::Stack(const InventoryData& moved, const InventoryData& target) {
  const int stacked = std::min(target.Count + moved.Count, GetItemSettings(moved.ItemId).MaxStackCount);
  Items.Put({target.Position, target.ItemId, stacked});
  return Moved(moved.Position, Take(moved.Position, stacked - target.Count), target.Position, Mode::Add);
}

MoveResult Inventory::Swap(const InventoryData& moved, const InventoryData& target) {
  const auto may_go = [this](const InventoryData& record, Cell to) {
    return CanPlaceItem(to, record.ItemId) || IsDefaultItem(record.Position, record.ItemId);
  };
  const Cell from = moved.Position;
  const Cell to = target.Position;
  if (!may_go(target, from) || !may_go(moved, to)) return Refuse(from, to);

  Items.Put({to, moved.ItemId, moved.Count});
  // The target slot's default item is not carried to the source cell, which is why may_go lets it
  // pass without fitting there.
  if (IsDefaultItem(to, target.ItemId)) {
    RemoveItem(from);
    return Moved(from, Mode::Remove, to, Mode::Move);
  }
  Items.Put({from, target.ItemId, target.Count});
  return Moved(from, Mode::Move, to, Mode::Move);
}

MoveResult Inventory::Moved(Cell from, Mode from_mode, Cell to, Mode to_mode) {
  OnInventoryChanged.Raise(from, from_mode);
  OnInventoryChanged.Raise(to, to_mode);
  return MoveResult::Move;
}

MoveResult Inventory::Refuse(Cell from, Cell to) {
  Moved(from, Mode::CancelMove, to, Mode::Update);
  return MoveResult::Cancel;
}

}  // namespace game
