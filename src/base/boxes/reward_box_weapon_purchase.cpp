/*
 * Throws both kinds of diamond after an advert, then has the group's spawner show its boxes again
 * later. The wait runs on the spawner, because the box hides itself soon after it opens.
 */
#include "base/boxes/reward_box_weapon_purchase.h"

#include "base/boxes/world_box.h"
#include "base/pickups/pick_ups.h"
#include "core/helpers/showing.h"

namespace game {
namespace {

using engine::Routine;

constexpr float kRespawnSeconds = 60;
constexpr int kTokensOfEachKind = 10;

}  // namespace

Routine BoxSpawnerWeaponPurchase::RespawnBoxes() {
  co_await engine::Seconds{kRespawnSeconds};
  SetShown(boxes, true);
}

void RewardBoxWeaponPurchase::WhenGranted() {
  SupplyBox::WhenGranted();
  // The spawner is optional.
  if (BoxSpawnerWeaponPurchase) BoxSpawnerWeaponPurchase->Respawn();
}

void RewardBoxWeaponPurchase::ThrowRewards() {
  Scatter(diamond, weaponCount, kTokensOfEachKind);
  Scatter(purchaseDiamond, purchaseCount, kTokensOfEachKind);
}

}  // namespace game
