/*
 * Works out what a weapon's next grade costs from the catalogue and the saved grade, and rejects a
 * catalogue whose lists are too short for that lookup.
 */
#include "screens/weapons/weapons_updute.h"

#include <fmt/core.h>

#include "core/save/sls.h"

namespace game {

int WeaponsUpdute::CardsNeeded(int weapon) const {
  // The list is indexed by the grade held: entry 0 pays for the unlock, entry 2 for going from
  // grade 2 to 3.
  return Weapons.at(weapon).CardCost.at(SLS::Data().Game.weaponCharacteristics.at(weapon).Grade);
}

bool WeaponsUpdute::HasCardsForNextGrade(int weapon) const {
  return SLS::Data().Game.weaponCharacteristics.at(weapon).CardHave >= CardsNeeded(weapon);
}

void WeaponsUpdute::Describe(engine::JsonFields& field) {
  field("Weapons", Weapons);
  if (Weapons.empty()) throw engine::JsonError("Weapons: expected at least one weapon");
  for (const WeaponCharacteristic& weapon : Weapons) {
    if (std::ssize(weapon.CardCost) > WeaponCharacteristic::kMaxGrade) continue;
    throw engine::JsonError(fmt::format("CardCost of {}: expected an entry for each grade from 0 to {}", weapon.Name,
                                        WeaponCharacteristic::kMaxGrade));
  }
}

}  // namespace game
