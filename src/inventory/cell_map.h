#pragma once

#include <optional>
#include <vector>

#include "inventory/inventory_settings.h"

namespace game {

/// What lies in one cell.
struct InventoryData {
  Cell Position;
  int ItemId = kNoItem;
  int Count = 0;

  bool operator==(const InventoryData&) const = default;
  std::string ToString() const;
};

/// The occupied cells in the order they were filled, except that a new one takes the place of the one emptied last.
/// That order decides which stack an added item joins.
class CellMap {
 public:
  /// Null for an empty cell. Good until the next change.
  const InventoryData* Find(Cell cell) const;

  void Put(const InventoryData& record);
  void Erase(Cell cell);
  std::vector<InventoryData> Records() const;

 private:
  std::size_t IndexOf(Cell cell) const;

  std::vector<std::optional<InventoryData>> places_;
  std::vector<std::size_t> vacated_;
};

}  // namespace game
