#pragma once

#include <cmath>

namespace game {

/// `Progressive` has no rule of its own, and stays at the base value.
enum class IncrementType { Percent, Addictive, Progressive };

/// A number that is `BaseValue` at level 1 and grows from there.
struct GrowingValue {
  float BaseValue = 0;
  float Increment = 0;
  game::IncrementType IncrementType = IncrementType::Percent;

  float GetValue(int level) const {
    const auto steps = static_cast<float>(level - 1);
    if (IncrementType == IncrementType::Percent) return BaseValue * std::pow(1 + Increment / 100, steps);
    return IncrementType == IncrementType::Addictive ? BaseValue + Increment * steps : BaseValue;
  }

  /// Halves go to the even neighbour.
  int GetRoundedValue(int level) const { return static_cast<int>(std::lrint(GetValue(level))); }
};

}  // namespace game
