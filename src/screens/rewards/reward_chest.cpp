#include "screens/rewards/reward_chest.h"

#include "screens/hud/menu_ui.h"
#include "screens/rewards/purchase_chest.h"
#include "screens/rewards/rewarded_chest_ui.h"

namespace game {

void RewardChest::FinishAnim() { MenuUI::Instance->RewardedChestUI->FinishAnim(); }

void ChestRewardFinish::FinishAnim() {
  if (rew) rew->FinishAnim();
}

void ChestRewardFinish::FinishAnimPurchase() {
  if (purchaseChest) purchaseChest->Open();
}

}  // namespace game
