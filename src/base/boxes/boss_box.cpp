/*
 * Opens in timed steps: the lid, the train part, then the chest screen, after which the box
 * destroys itself. A chest still owed when the game quits is granted without its screen.
 */
#include "base/boxes/boss_box.h"

#include "base/pickups/pick_ups.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/reward_chest.h"
#include "screens/rewards/rewarded_chest_ui.h"

namespace game {
namespace {

using engine::Routine;

constexpr float kTutorDelay = 1;
constexpr float kChestDelay = 2;
constexpr int kPartPower = 300;

}  // namespace

void BossBox::WhenQuitting() {
  // Reading and clearing the flag together keeps the chest from being granted twice.
  if (std::exchange(chest_owed_, false)) rewardChest->Unpack().GrantFrom(0, lockType);
}

Routine BossBox::Opened() {
  TutorAfter(kTutorDelay);
  Open();
  co_await engine::Seconds{kLidSeconds};
  TrainPart.Spawn(Position()).Drop(1, kPartPower);
  chest_owed_ = true;
  co_await engine::Seconds{kChestDelay};
  chest_owed_ = false;
  Menu().RewardedChestUI->ShowRewarded(*rewardChest, lockType);
  Owner().Destroy();
}

}  // namespace game
