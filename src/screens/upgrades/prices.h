#pragma once

#include <vector>

namespace engine {
class JsonFields;
}  // namespace engine

namespace game {

/// `assets/prices.json`. Each table is indexed by the row's current level, and its length is the levels on sale.
struct UpdutesPrice {
  static constexpr int kMostHealthLevels = 20;

  std::vector<int> HpPrice;
  std::vector<int> DamagPrice;
  std::vector<int> MoveSpeedPrice;
  std::vector<int> ShootSpeedPrice;
  std::vector<int> BuyWorkerPrice;
  std::vector<int> BuyWorkerPriceTwo;
  std::vector<int> UpduteWorkers;
  std::vector<int> SawMillPrice;
  std::vector<int> BuyShooterPrice;
  std::vector<int> BuyMeleePrice;
  std::vector<int> UpduteRecrutindDamage;
  std::vector<int> UpduteRecrutingHp;
  std::vector<int> UpduteDoor;
  std::vector<int> UpduteDoorRepair;
  std::vector<int> UpduteDogDamage;
  std::vector<int> UpduteDogHp;

  void Describe(engine::JsonFields& field);
};

/// `assets/trap_upgrades.json`: gears by level for each kind of trap, and the damage of each kind at level 0.
struct UpduteTowerCost {
  static constexpr int kKindCount = 6;
  static constexpr int kLevelCount = 15;

  std::vector<int> Gun;
  std::vector<int> Shreder;
  std::vector<int> Tesla;
  std::vector<int> FireGun;
  std::vector<int> ElectricGround;
  std::vector<int> TeslaBall;
  std::vector<int> BaseDamage;

  /// Kinds count in the order of the members.
  const std::vector<int>& CostsOf(int kind) const;
  static const char* NameOf(int kind);

  void Describe(engine::JsonFields& field);
};

}  // namespace game
