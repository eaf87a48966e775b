#pragma once

#include "core/save/save_load_data.h"

namespace game {

/// The way to the save tree from anywhere.
class SLS {
 public:
  static SaveLoadData& Data();

  /// Writes at once. Call it after changing anything that is not a `StoredValue`.
  static void Save();

  /// Stores a fresh tree and leaves the live one alone.
  static void Clear();
};

}  // namespace game
