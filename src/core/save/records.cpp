/*
 * Names the JSON keys of the records that `GameData` keeps, so that one `Describe` for each type
 * serves loading and saving alike.
 */
#include "core/save/records.h"

#include <fmt/core.h>

#include "engine/platform/json.h"

namespace game {

void BuildigInform::Describe(engine::JsonFields& field) {
  field("HasMoney", HasMoney);
  field("HasBoard", HasBoard);
  field("HasLog", HasLog);
  field("IsBuild", IsBuild);
  field("IsDestroy", IsDestroy);
  field("Health", Health);
  field("Workers", Workers);
  field("HasLighter", HasLighter);
  field("HasGear", HasGear);
}

void PlayerBonus::Describe(engine::JsonFields& field) {
  field("HpPercent", HpPercent);
  field("DamagPercent", DamagPercent);
  field("ShootSpeed", ShootSpeed);
  field("MoveSpeed", MoveSpeed);
  field("DamageLevel", DamageLevel);
  field("HpLevel", HpLevel);
}

// Gives, for example, "GameEventData: True False 120|" for a started cooldown that has not
// finished.
std::string GameEventData::ToString() const {
  const auto flag = [](bool set) { return set ? "True" : "False"; };
  return fmt::format("GameEventData: {} {} {}|", flag(Started), flag(Finished), StartedTime);
}

void GameEventData::Describe(engine::JsonFields& field) {
  field("Started", Started);
  field("Finished", Finished);
  // May be negative and still be right, being the low 32 bits of a larger count; `BringIntoRange`
  // does not touch it.
  field("StartedTime", StartedTime);
}

void WeaponCharacteristic::Describe(engine::JsonFields& field) {
  field("Name", Name);
  field("SpecialName", SpecialName);
  field.Optional("Special", Special);
  field("BaseDamag", BaseDamag);
  field("BaseShootSpeed", BaseShootSpeed);
  field("BaseShootRange", BaseShootRange);
  // Optional, because the weapons asset has no grade to give; the same holds for `CardHave` and
  // `FirstSet`.
  field.Optional("Grade", Grade);
  field("CardCost", CardCost);
  field.Optional("CardHave", CardHave);
  field.Optional("FirstSet", FirstSet);
}

}  // namespace game
