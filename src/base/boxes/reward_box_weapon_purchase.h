#pragma once

#include <vector>

#include "base/boxes/world_box.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

class Diamond;
class PurchaseDiamond;

/// Brings all boxes of its group back a minute after one was opened.
class BoxSpawnerWeaponPurchase : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> boxes;

  void Respawn() { StartRoutine(RespawnBoxes()); }

 private:
  engine::Routine RespawnBoxes();
};

/// Holds both kinds of diamond.
class RewardBoxWeaponPurchase final : public SupplyBox {
 public:
  int weaponCount = 0;
  int purchaseCount = 0;
  engine::Ref<game::BoxSpawnerWeaponPurchase> BoxSpawnerWeaponPurchase;
  engine::Template<Diamond> diamond;
  engine::Template<PurchaseDiamond> purchaseDiamond;

  void OpenReward() override { OpenForAdvert("reward_box_weapon"); }

 private:
  void WhenGranted() override;
  void ThrowRewards() override;
};

}  // namespace game
