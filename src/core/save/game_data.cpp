/*
 * Gives a new game its starting values, finds the counter of a resource, forces a freshly read
 * tree into range and names its members for JSON. `SaveLoadSystem` reads a tree through
 * `Describe`, then calls `BringIntoRange` before play goes on, since a text may hold numbers that
 * play never makes. The `Limit` overloads do the clamping, from single numbers up to whole
 * records.
 */
#include "core/save/game_data.h"

#include <span>
#include <stdexcept>

namespace game {

namespace {

constexpr int kFirstOfferedLevel = 4;  // Below it the tutorial hands out the wave button.
constexpr int kBarrierBoards = 4;

// Far beyond what play reaches, and small enough for every sum and product made of them.
constexpr int kMostLevels = 1'000'000;
constexpr int kMostUpgrades = 200;
constexpr int kMostPaid = 1'000'000'000;
constexpr float kMostPercent = 100'000;

// Negative values become 0. `most` must not be below 0, because std::clamp is undefined when its
// bounds are crossed.
void Limit(int& value, int most) { value = std::clamp(value, 0, most); }

// Takes a span so that tables of different lengths share one loop, and changes the records in
// place.
void Limit(std::span<BuildigInform> records) {
  for (BuildigInform& record : records) {
    for (int* amount :
         {&record.HasMoney, &record.HasBoard, &record.HasLog, &record.Health, &record.HasLighter, &record.HasGear}) {
      Limit(*amount, kMostPaid);
    }
    Limit(record.Workers, kMostUpgrades);
  }
}

void Limit(PlayerBonus& bonus) {
  for (float* percent : {&bonus.HpPercent, &bonus.DamagPercent, &bonus.ShootSpeed, &bonus.MoveSpeed}) {
    *percent = std::clamp(*percent, 0.0F, kMostPercent);
  }
  Limit(bonus.DamageLevel, kMostUpgrades);
  Limit(bonus.HpLevel, kMostUpgrades);
}

}  // namespace

// A damaged text is read into a fresh tree, so whatever it lacks keeps the values set here.
// Entries 0 to 3 of `StartButtonConditions` stay false from their initializer, and 4 to 49 become
// true.
GameData::GameData() {
  std::fill(StartButtonConditions.begin() + kFirstOfferedLevel, StartButtonConditions.end(), true);
  DefanceDoor.fill(kBarrierBoards);
}

// Returns the live counter, so a caller's change lands in the tree. The names differ between the
// two sides: `Log` is kept in `Wood`, `Lighter` in `Dinamit` and `Meet` in `Food`.
StoredValue<int>& GameData::Stock(ResoursesType type) {
  switch (type) {
    case ResoursesType::Money:
      return Coins;
    case ResoursesType::Log:
      return Wood;
    case ResoursesType::Board:
      return Board;
    case ResoursesType::Lighter:
      return Dinamit;
    case ResoursesType::Gear:
      return Gear;
    case ResoursesType::Meet:
      return Food;
    // Goes on to the throw below, as does a number outside the enum.
    case ResoursesType::None:
      break;
  }
  throw std::invalid_argument("no stock is kept of that kind of resource");
}

void GameData::BringIntoRange(int weapon_count) {
  // The first world counts from 1, so a 0 becomes 1. With both levels at most a million,
  // `TotalLevel` stays within two million.
  Level.Edit() = std::clamp(Level.Value(), 1, kMostLevels);
  World.Edit() = std::clamp(World.Value(), game::World::First, game::World::Second);
  // The last valid index: with 20 weapons, a saved 25 becomes 19. `weapon_count` must be at least
  // 1, or the upper bound falls below 0.
  Limit(CurWeapon.Edit(), weapon_count - 1);
  Limit(LevelTwoWorlds.Edit(), kMostLevels);
  for (auto* stock : {&Coins, &Diamond, &PurchaseDiamond, &Wood, &Board, &Food, &Dinamit, &Gear}) {
    // Corrects negative stocks only, as no int exceeds this upper bound.
    Limit(stock->Edit(), std::numeric_limits<int>::max());
  }
  for (auto* level : {&TutorStep, &InventoryTutorStep, &SpawnerCount, &MeleeCount, &ShooterCount, &UpduteHpLevel,
                      &UpduteMoveSpeedLevel, &UpduteDamagLevel, &UpduteShootSpeedLevel, &UpduteSawMillLevel,
                      &UpduteSawMillWorkerLevel, &UpduteSawMillWorkerLevelTwo, &UpduteSawMillWorker, &UpduteDoor,
                      &UpduteDoorRepair, &UpduteDogDamage, &UpduteDogHp}) {
    Limit(level->Edit(), kMostUpgrades);
  }
  for (auto* bonus : {&PlayerBonus, &FriendBonus, &DogBonus}) Limit(*bonus);
  // Arrays of different lengths are different types, so the list names one span type for them.
  // `Kitchen` is a single record and goes in as a span of one.
  for (const std::span<BuildigInform> records : std::initializer_list<std::span<BuildigInform>>{Transformators,
                                                                                                Hotels,
                                                                                                Fances,
                                                                                                TrainTrack,
                                                                                                TrainTrackUnderground,
                                                                                                Doors,
                                                                                                FireFance,
                                                                                                {&Kitchen, 1},
                                                                                                Traps,
                                                                                                Buildings,
                                                                                                SawMile}) {
    Limit(records);
  }
  for (int& boards : DefanceDoor) Limit(boards, kBarrierBoards);
  for (int& level : TrapUpdute) Limit(level, kMostUpgrades);
  for (WeaponCharacteristic& weapon : weaponCharacteristics) {
    // Keeps entries 0 to 50, one for each grade. A shorter list is not filled up.
    if (weapon.CardCost.size() > WeaponCharacteristic::kMaxGrade + 1)
      weapon.CardCost.resize(WeaponCharacteristic::kMaxGrade + 1);
    // This bounds the formulas too: a base damage of 20 comes to at most 20 + 2 * 49 = 118 in
    // `DamagAt`.
    Limit(weapon.Grade, WeaponCharacteristic::kMaxGrade);
    Limit(weapon.CardHave, kMostPaid);
  }
}

// Serves both `ToJson` and `FromJson`. The strings are the keys in stored saves, and an exact read
// fails when one is missing, so a renamed or added key makes older saves count as damaged.
void GameData::Describe(engine::JsonFields& field) {
  field("Level", Level);
  field("LevelTwoWorlds", LevelTwoWorlds);
  field("LevelBase", LevelBase);
  field("LevelCount", LevelCount);
  field("Coins", Coins);
  field("Diamond", Diamond);
  field("PurchaseDiamond", PurchaseDiamond);
  field("Wood", Wood);
  field("Board", Board);
  field("Food", Food);
  field("Dinamit", Dinamit);
  field("Gear", Gear);
  field("Energy", Energy);
  field("SpawnMonsters", SpawnMonsters);
  field("TutorStep", TutorStep);
  field("Session", Session);
  field("SpawnerCount", SpawnerCount);
  field("SpawnerDestroy", SpawnerDestroy);
  field("GetFood", GetFood);
  field("NoAds", NoAds);
  field("OpenTrain", OpenTrain);
  field("SaveDog", SaveDog);
  field("MeleeCount", MeleeCount);
  field("ShooterCount", ShooterCount);
  field("UpduteHpLevel", UpduteHpLevel);
  field("UpduteMoveSpeedLevel", UpduteMoveSpeedLevel);
  field("UpduteDamagLevel", UpduteDamagLevel);
  field("UpduteShootSpeedLevel", UpduteShootSpeedLevel);
  field("UpduteSawMillLevel", UpduteSawMillLevel);
  field("UpduteSawMillWorkerLevel", UpduteSawMillWorkerLevel);
  field("UpduteSawMillWorkerLevelTwo", UpduteSawMillWorkerLevelTwo);
  field("UpduteSawMillWorker", UpduteSawMillWorker);
  field("CurWeapon", CurWeapon);
  field("InventoryTutorStep", InventoryTutorStep);
  field("UpduteDoor", UpduteDoor);
  field("UpduteDoorRepair", UpduteDoorRepair);
  field("UpduteDogDamage", UpduteDogDamage);
  field("UpduteDogHp", UpduteDogHp);
  field("PlayerBonus", PlayerBonus);
  field("FriendBonus", FriendBonus);
  field("DogBonus", DogBonus);
  field("Transformators", Transformators);
  field("Hotels", Hotels);
  field("Fances", Fances);
  field("TrainTrack", TrainTrack);
  field("TrainTrackUnderground", TrainTrackUnderground);
  field("Doors", Doors);
  field("FireFance", FireFance);
  field("Kitchen", Kitchen);
  field("Traps", Traps);
  field("Buildings", Buildings);
  field("StartButtonConditions", StartButtonConditions);
  field("Cows", Cows);
  field("TrainParts", TrainParts);
  field("PartsInTrain", PartsInTrain);
  field("SaveRepaidMan", SaveRepaidMan);
  field("DefanceDoor", DefanceDoor);
  field("TrapUpdute", TrapUpdute);
  field("ExtraResours", ExtraResours);
  field("SawMile", SawMile);
  field("World", World);
  field("weaponCharacteristics", weaponCharacteristics);
  // `ForgetUnreadCooldowns` lists these three records by name, so a further cooldown has to be
  // added there too for its start to be forgotten when only partly read.
  field("GameEventDataDaly", GameEventDataDaly);
  field("GameEventDataPurchase", GameEventDataPurchase);
  field("GameEventData", GameEventData);
}

}  // namespace game
