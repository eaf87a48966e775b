/*
 * Describes the price tables to the JSON layer and rejects those that are too short for the code
 * that indexes them by level. Trap costs go through one list of names and member pointers, which
 * serves loading, cost lookup and naming alike.
 */
#include "screens/upgrades/prices.h"

#include <fmt/core.h>

#include <array>

#include "engine/platform/json.h"

namespace game {

namespace {

struct TrapKind {
  const char* name;
  std::vector<int> UpduteTowerCost::*costs;
};

// The position is the kind number, which also indexes the saved trap levels and BaseDamage. An
// entry left out would still compile and leave a null name and member pointer at the end.
constexpr std::array<TrapKind, UpduteTowerCost::kKindCount> kTrapKinds{{
    {"Gun", &UpduteTowerCost::Gun},
    {"Shreder", &UpduteTowerCost::Shreder},
    {"Tesla", &UpduteTowerCost::Tesla},
    {"FireGun", &UpduteTowerCost::FireGun},
    {"ElectricGround", &UpduteTowerCost::ElectricGround},
    {"TeslaBall", &UpduteTowerCost::TeslaBall},
}};

// The length is tested once the field call has handled the table. At least one entry is needed
// because a row at its maximum shows the last price.
void Table(engine::JsonFields& field, std::string_view name, std::vector<int>& table, int shortest = 1) {
  field(name, table);
  if (std::ssize(table) < shortest)
    throw engine::JsonError(fmt::format("{}: expected at least {} entries", name, shortest));
}

}  // namespace

void UpdutesPrice::Describe(engine::JsonFields& field) {
  // The health screen takes the first 10 or 20 entries as a span without checking the length
  // itself.
  Table(field, "HpPrice", HpPrice, kMostHealthLevels);
  Table(field, "DamagPrice", DamagPrice);
  Table(field, "MoveSpeedPrice", MoveSpeedPrice);
  Table(field, "ShootSpeedPrice", ShootSpeedPrice);
  Table(field, "BuyWorkerPrice", BuyWorkerPrice);
  Table(field, "BuyWorkerPriceTwo", BuyWorkerPriceTwo);
  Table(field, "UpduteWorkers", UpduteWorkers);
  Table(field, "SawMillPrice", SawMillPrice);
  Table(field, "BuyShooterPrice", BuyShooterPrice);
  Table(field, "BuyMeleePrice", BuyMeleePrice);
  Table(field, "UpduteRecrutindDamage", UpduteRecrutindDamage);
  Table(field, "UpduteRecrutingHp", UpduteRecrutingHp);
  Table(field, "UpduteDoor", UpduteDoor);
  Table(field, "UpduteDoorRepair", UpduteDoorRepair);
  Table(field, "UpduteDogDamage", UpduteDogDamage);
  Table(field, "UpduteDogHp", UpduteDogHp);
}

// A kind outside 0 to 5 throws std::out_of_range.
const std::vector<int>& UpduteTowerCost::CostsOf(int kind) const { return this->*kTrapKinds.at(kind).costs; }

const char* UpduteTowerCost::NameOf(int kind) { return kTrapKinds.at(kind).name; }

void UpduteTowerCost::Describe(engine::JsonFields& field) {
  for (const auto& [name, costs] : kTrapKinds) Table(field, name, this->*costs, kLevelCount);
  Table(field, "BaseDamage", BaseDamage, kKindCount);
}

}  // namespace game
