#pragma once

#include <optional>
#include <vector>

#include "engine/scene/clock.h"

namespace game {

/// Draws items in proportion to their weights, and can make those that were passed over more likely.
template <class T>
class WeightRandom {
 public:
  WeightRandom() = default;
  WeightRandom(const std::vector<T>& items, int offset) : weightOffset(offset) {
    for (const T& item : items) Items.push_back({item});
  }

  int CalcWeight() const {
    int sum = 0;
    for (const Entry& entry : Items) sum += entry.weight;
    return sum;
  }

  void ResetWeights() {
    for (Entry& entry : Items) entry.weight = kBaseWeight;
  }

  /// Nothing when there are no items.
  std::optional<T> GetRandom(bool weightBalance) {
    int ticket = engine::Chance().Range(0, CalcWeight());
    std::optional<T> pick;
    for (Entry& entry : Items) {
      ticket -= entry.weight;
      if (!pick && ticket < 0) {
        pick = entry.item;
      } else if (weightBalance) {
        entry.weight += weightOffset;
      }
    }
    return pick;
  }

 private:
  static constexpr int kBaseWeight = 1;

  struct Entry {
    T item;
    int weight = kBaseWeight;
  };

  std::vector<Entry> Items;
  int weightOffset = 0;
};

}  // namespace game
