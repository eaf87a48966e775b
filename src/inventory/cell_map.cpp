/*
 * Keeps records in a list of places that is searched from the front by position. Erasing empties a
 * place without shifting the others and notes its index in `vacated_`, which `Put` uses up before
 * it lengthens the list.
 */
#include "inventory/cell_map.h"

#include <fmt/core.h>

namespace game {

std::string InventoryData::ToString() const {
  return fmt::format("Item data: {} {} {}", Position.ToString(), ItemId, Count);
}

const InventoryData* CellMap::Find(Cell cell) const {
  const std::size_t index = IndexOf(cell);
  return index < places_.size() ? &*places_[index] : nullptr;
}

void CellMap::Put(const InventoryData& record) {
  if (const std::size_t index = IndexOf(record.Position); index < places_.size()) {
    places_[index] = record;
  } else if (vacated_.empty()) {
    places_.emplace_back(record);
  } else {
    // After places 0 and then 1 were emptied, the next new cell goes to 1 and the one after it to
    // 0.
    places_[vacated_.back()] = record;
    vacated_.pop_back();
  }
}

void CellMap::Erase(Cell cell) {
  const std::size_t index = IndexOf(cell);
  if (index == places_.size()) return;
  places_[index].reset();
  vacated_.push_back(index);
}

std::vector<InventoryData> CellMap::Records() const {
  std::vector<InventoryData> records;
  for (const auto& place : places_) {
    if (place) records.push_back(*place);
  }
  return records;
}

std::size_t CellMap::IndexOf(Cell cell) const {
  // Gives the size of `places_` when nothing matches, which the callers test for; emptied places
  // are skipped.
  return std::ranges::find_if(places_, [cell](const auto& place) { return place && place->Position == cell; }) -
         places_.begin();
}

}  // namespace game
