#pragma once

#include <array>
#include "core/save/records.h"
#include "core/save/resourses_type.h"
#include "core/save/stored_value.h"

namespace game {

/// All progress. A change to anything but a `StoredValue` reaches storage with the next save.
struct GameData {
  StoredValue<int> Level{1};        // The wave of the first world.
  StoredValue<int> LevelTwoWorlds;  // Waves won in the second.
  StoredValue<int> LevelBase{1};
  StoredValue<int> LevelCount;  // Waves started.
  StoredValue<int> Coins;
  StoredValue<int> Diamond;
  StoredValue<int> PurchaseDiamond;
  StoredValue<int> Wood;
  StoredValue<int> Board;
  StoredValue<int> Food;
  StoredValue<int> Dinamit;
  StoredValue<int> Gear;
  StoredValue<int> Energy;
  StoredValue<int> SpawnMonsters;  // Kills of the running wave.
  StoredValue<int> TutorStep;
  StoredValue<int> Session;
  StoredValue<int> SpawnerCount;  // Nests destroyed.
  std::array<bool, 100> SpawnerDestroy{};
  StoredValue<bool> GetFood;
  StoredValue<bool> NoAds;
  StoredValue<bool> OpenTrain;
  StoredValue<bool> SaveDog;
  StoredValue<int> MeleeCount;
  StoredValue<int> ShooterCount;
  StoredValue<int> UpduteHpLevel;
  StoredValue<int> UpduteMoveSpeedLevel;
  StoredValue<int> UpduteDamagLevel;
  StoredValue<int> UpduteShootSpeedLevel;
  StoredValue<int> UpduteSawMillLevel;
  StoredValue<int> UpduteSawMillWorkerLevel;
  StoredValue<int> UpduteSawMillWorkerLevelTwo;
  StoredValue<int> UpduteSawMillWorker;
  StoredValue<int> CurWeapon;
  StoredValue<int> InventoryTutorStep;
  StoredValue<int> UpduteDoor;
  StoredValue<int> UpduteDoorRepair;
  StoredValue<int> UpduteDogDamage;
  StoredValue<int> UpduteDogHp;
  game::PlayerBonus PlayerBonus;
  game::PlayerBonus FriendBonus;
  game::PlayerBonus DogBonus;
  std::array<BuildigInform, 50> Transformators;
  std::array<BuildigInform, 50> Hotels;
  std::array<BuildigInform, 200> Fances;
  std::array<BuildigInform, 30> TrainTrack;
  std::array<BuildigInform, 200> TrainTrackUnderground;
  std::array<BuildigInform, 30> Doors;
  std::array<BuildigInform, 50> FireFance;
  BuildigInform Kitchen;
  std::array<BuildigInform, 100> Traps;
  std::array<BuildigInform, 50> Buildings;
  std::array<bool, 50> StartButtonConditions{};
  std::array<bool, 50> Cows{};
  std::array<bool, 8> TrainParts{};    // Found: 0 to 2 are the train's, 3 to 7 the elevator's.
  std::array<bool, 8> PartsInTrain{};  // Installed.
  std::array<bool, 8> SaveRepaidMan{};
  std::array<int, 30> DefanceDoor{};  // Boards standing.
  std::array<int, 30> TrapUpdute{};
  std::array<bool, 300> ExtraResours{};
  std::array<BuildigInform, 5> SawMile;
  StoredValue<game::World> World;
  std::array<WeaponCharacteristic, 20> weaponCharacteristics;
  game::GameEventData GameEventDataDaly;
  game::GameEventData GameEventDataPurchase;
  game::GameEventData GameEventData;

  GameData();

  /// The counter of a resource. Throws for `None`.
  StoredValue<int>& Stock(ResoursesType type);

  /// The wave as the player counts it, over both worlds.
  int TotalLevel() const { return Level.Value() + LevelTwoWorlds.Value(); }

  /// Corrects whatever would index outside a table or overflow a formula. For a tree that was just read.
  void BringIntoRange(int weapon_count);

  void Describe(engine::JsonFields& field);
};

}  // namespace game
