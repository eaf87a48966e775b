#pragma once

#include <functional>
#include <limits>

#include "engine/scene/engine.h"
#include "engine/scene/event.h"
#include "inventory/cell_map.h"

namespace game {

enum class InventoryChangeMode { Add, Place, CancelMove, Consume, Remove, Merge, Move, Update };
enum class MoveResult { Move, Cancel, Merge, Trash };

/// A grid of items that stack, swap and merge by recipes, with special slots in column -1. Nothing saves it.
class Inventory : public engine::System {
 public:
  static constexpr int kSpecialColumn = -1;

  /// Destroys what is dropped on it, and never holds anything.
  static constexpr Cell TrashSlot{kSpecialColumn, -1};

  /// No cell; to `AddItem`, any.
  static constexpr Cell NullCell{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};

  static Inventory& Current() { return engine::Engine::Current().Use<Inventory>(); }

  /// While it is set, only the move from the first cell to the second is accepted.
  std::optional<std::pair<Cell, Cell>> MoveLock;

  engine::Event<Cell, InventoryChangeMode> OnInventoryChanged;
  engine::Event<Cell, int> OnItemsMerged;

  // The owner's say. Each may be left empty.
  std::function<bool(Cell, int)> CheckPlacement;
  std::function<int(int, int)> CheckMerge;  // `kNoItem` leaves it to the recipes.
  std::function<int()> GetRandomItem;
  std::function<bool(int)> CheckRecipeActive;

  /// Empties the grid and gives each special slot its default. The hooks and the lock stay.
  void Init(game::InventorySettings settings);
  const game::InventorySettings& Settings() const { return InventorySettings; }

  /// The special slots too.
  void Clear() { Items = {}; }
  std::vector<InventoryData> GetData() const { return Items.Records(); }
  void RestoreData(const std::optional<std::vector<InventoryData>>& data);

  /// Throws for the trash slot.
  bool IsCellEmpty(Cell pos) const;
  bool IsSpecialSlot(Cell pos) const;
  int GetSpecialDefaultItem(Cell pos) const;
  bool IsDefaultItem(Cell pos, int itemId) const { return IsSpecialSlot(pos) && itemId == GetSpecialDefaultItem(pos); }
  bool IsDefaultItem(Cell pos) const { return IsSpecialSlot(pos) && IsDefaultItem(pos, GetItem(pos).ItemId); }
  bool CanPlaceItem(Cell pos, int item) const;

  /// For an empty cell or an unknown item, these log what there is and throw.
  InventoryData GetItem(Cell pos) const;
  const ItemSettings& GetItemSettings(int index) const;

  /// Row by row; `NullCell` when the grid is full.
  Cell GetEmptyCell() const;
  Cell FindItemInInventory(const std::function<bool(const InventoryData&)>& predicate) const;
  int FindItem(ItemType type, ItemSubType subType, int grade) const {
    return InventorySettings.FindItem(type, subType, grade);
  }

  bool IsRecipeActive(int index) const { return !CheckRecipeActive || CheckRecipeActive(index); }
  int CalcMergeItems(int fromId, int toId) const;
  std::vector<Cell> GetPossibleMergeItems(Cell pos) const;

  /// The i-th share of a count that is split as evenly as it can be.
  static int GetValuePart(int i, int maxCount, int partsCount) {
    return maxCount / partsCount + (i < maxCount % partsCount ? 1 : 0);
  }

  // These raise no event. A refused placement changes nothing.
  void SetItem(Cell pos, int id, int count) { SetItem({pos, id, count}); }
  void SetItem(const InventoryData& data);
  void RemoveItem(Cell pos);
  void SortInventorySilent();

  /// At `NullCell` it tops up the stacks and puts the rest in the first empty cell, or drops it without one.
  /// Anywhere else it overwrites.
  void AddItem(Cell pos, int id, int count);
  void AddRandomItem();
  void ConsumeItem(Cell pos, int count);

  /// There must be an item at `from`.
  MoveResult MoveItem(Cell from, Cell to);

  /// Makes `item` from one of each cell. False, with nothing changed, when the result would have nowhere to go.
  bool MergeItems(Cell from, Cell to, int item);

 private:
  using Mode = InventoryChangeMode;

  Cell FindOpenStack(int id) const;
  bool HasRoomFor(int id) const;

  /// Returns how the cell changed.
  Mode Take(Cell pos, int count);

  MoveResult Stack(const InventoryData& moved, const InventoryData& target);
  MoveResult Swap(const InventoryData& moved, const InventoryData& target);
  MoveResult Moved(Cell from, Mode from_mode, Cell to, Mode to_mode);
  MoveResult Refuse(Cell from, Cell to);

  CellMap Items;
  game::InventorySettings InventorySettings;
};

}  // namespace game
