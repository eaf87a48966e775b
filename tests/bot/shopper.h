#pragma once

#include "bot/builder.h"

namespace game {
class SetWeaponShop;
class UpgradeScreen;
struct UpgradeRow;
}  // namespace game

namespace bot {

/// Spends coins, food, gears and diamonds on the screens, in one level.
class Shopper {
 public:
  Shopper(Session& session, Pilot& pilot, Builder& builder);

  void CollectFood();

  /// Goes round the shops for as long as anything is affordable, the cheapest first.
  void BuyUpgrades();
  void UpgradeTraps();

  /// Opens chests, and then takes the best weapon that their cards allow.
  void BuyChests();
  void ChooseWeapon();

  /// Watches an advert for whatever the HUD offers.
  void TakeOffers();

 private:
  struct Counter {
    engine::Ref<game::Building> building;
    engine::Ref<game::UpgradeScreen> screen;
  };

  std::vector<Counter> OpenCounters() const;
  static bool IsWanted(const game::UpgradeRow& row);
  bool Enter(const engine::Component& place, const engine::Component& screen);

  Session& session_;
  Pilot& pilot_;
  Builder& builder_;
  std::vector<engine::Ref<game::SetWeaponShop>> chest_stands_;
};

}  // namespace bot
