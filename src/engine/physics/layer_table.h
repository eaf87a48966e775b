/*
 * Keeps a row of bits for each layer, in which bit `other` of row `one` tells whether the two
 * meet. `Set` writes the pair in both directions, so `Meet` answers the same in either order.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/layer.h"

namespace engine {

/// Which layers meet, by their indices.
class LayerTable {
 public:
  LayerTable() { rows_.fill(LayerMask::All().Bits()); }

  void Set(LayerMask some, LayerMask others, bool meet) {
    SetRows(some, others, meet);
    SetRows(others, some, meet);
  }

  bool Meet(int one, int other) const { return (rows_[one] >> other & 1U) != 0; }

 private:
  void SetRows(LayerMask rows, LayerMask columns, bool meet) {
    for (int i = 0; i < Layer::kMaxCount; ++i) {
      if ((rows.Bits() >> i & 1U) != 0) rows_[i] = meet ? rows_[i] | columns.Bits() : rows_[i] & ~columns.Bits();
    }
  }

  std::array<std::uint32_t, Layer::kMaxCount> rows_;
};

}  // namespace engine
