#pragma once

#include <vector>
#include "core/save/records.h"

namespace game {

/// `assets/weapons.json`, by weapon number.
struct WeaponsUpdute {
  std::vector<WeaponCharacteristic> Weapons;

  /// The cards that the weapon's next grade takes, by the save.
  int CardsNeeded(int weapon) const;
  bool HasCardsForNextGrade(int weapon) const;

  void Describe(engine::JsonFields& field);
};

}  // namespace game
