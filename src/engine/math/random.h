#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/math.h"

namespace engine {

/// A small generator that gives the same numbers for a seed on every platform. The rules draw from `Chance()`;
/// whatever is only seen or heard keeps a generator of its own, so that it cannot change the game.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  /// In [0, 1).
  float Value();

  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);

  Vec3 InsideUnitSphere();

  /// One element of a list that is not empty.
  template <class List>
  const auto& Pick(const List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace engine
