#pragma once

#include <optional>

namespace content {

/// Factors on an enemy's numbers in `assets/enemies.json`, so that one kind serves early and late.
struct Toughness {
  float health = 1;
  float damage = 1;
  float coins = 1;

  /// In place of the kind's own, in percent. An enemy drops either dynamite or a coin.
  std::optional<int> dynamite_chance = {};
  std::optional<int> diamond_chance = {};
};

}  // namespace content
