/*
 * Fills a box with two kinds of resource, shows them as icons, and throws them out as tokens once
 * the box is opened. Free boxes open directly, and the others go through an advert first; both
 * ways meet in `WhenGranted`. A spawner on another object looks at the box at intervals and
 * refills it if it is hidden.
 */
#include "base/boxes/reward_box.h"

#include <algorithm>
#include <cstddef>

#include "base/boxes/world_box.h"
#include "base/food/corn_farm.h"
#include "base/pickups/flying_tokens.h"
#include "base/pickups/pick_ups.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "screens/rewards/reward_present_starter.h"
#include "screens/weapons/upgrade_panel.h"

namespace game {
namespace {

using engine::Chance;
using engine::Clock;

constexpr int kRewardsPerBox = 2;
constexpr int kCoinTokens = 30;
constexpr int kBoardTokens = 10;
constexpr float kTutorDelay = 2;

int GiftAmount(int slot) {
  RewardPresentStarter& gifts = *RunningLevel()->RewardPresentStarter;
  switch (slot) {
    case RewardBox::kCoins:
      return gifts.GetMoney();
    case RewardBox::kBoards:
      return gifts.GetBoard();
    case RewardBox::kDynamite:
      return gifts.GetDinamit();
    case RewardBox::kGears:
      return gifts.GetGear();
    case RewardBox::kFood:
      return gifts.GetFood();
    default:
      return 0;
  }
}

}  // namespace

void RewardBox::WhenStarted() {
  if (first && SLS::Data().Game.Transformators[0].IsBuild) SetActive(false);
  // Only a box that costs an advert draws its contents here; the free ones start with the rewards
  // already set on them.
  if (!first && !noAds) Rest();
  UpduteIcons();
}

void RewardBox::Rest() {
  SetActive(true);
  std::ranges::fill(rewards, 0);
  for (int i = 0; i < kRewardsPerBox; ++i) {
    int slot = DrawSlot();
    while (rewards.at(slot) > 0) slot = DrawSlot();
    // Half of the gift goes in, rounded down, so a gift of 5 gives 2. The redraw above looks for a
    // slot that is still empty, which keeps the two kinds apart.
    rewards[slot] = GiftAmount(slot) / 2;
  }
  UpduteIcons();
}

int RewardBox::DrawSlot() {
  if (CornFarm::FirstIsBuilt()) return Chance().Range(0, static_cast<int>(rewards.size()));
  // Until the first corn farm is built, draws alternate between gears and coins, so two in a row
  // always differ.
  r = !r;
  return r ? kGears : kCoins;
}

void RewardBox::UpduteIcons() const {
  int shown = 0;
  for (std::size_t slot = 0; slot < rewards.size() && shown < kRewardsPerBox; ++slot) {
    // Empty slots take no icon. With coins and gears filled, coins get the first icon and gears
    // the second, in slot order.
    if (rewards[slot] < 1) continue;
    engine::Image& icon = shown == 0 ? *firstIcon : *secondIcon;
    icon.SetActive(true);
    icon.sprite = sprites.at(slot);
    ShowNumber(shown == 0 ? firstRes : secondRes, rewards[slot]);
    ++shown;
  }
}

void RewardBox::OpenReward() {
  if (first || noAds) return WhenGranted();
  OpenForAdvert("reward_box");
}

void RewardBox::WhenGranted() {
  TutorAfter(kTutorDelay);
  SupplyBox::WhenGranted();
}

void RewardBox::ThrowRewards() {
  Scatter(money, rewards.at(kCoins), kCoinTokens);
  Scatter(board, rewards.at(kBoards), kBoardTokens);
  // Gears fly out one by one, each worth 1, while the dynamite below goes into a single token that
  // carries the whole amount.
  for (int i = 0; i < rewards.at(kGears); ++i) gear.Spawn(Mouth()).Move(1, true);
  Scatter(lighter, rewards.at(kDynamite), 1);

  // Food has no token.
  if (rewards.size() > kFood) SLS::Data().Game.Food.Add(rewards[kFood]);
}

void BoxSpawner::EachFrame() {
  timer += Clock::Delta();
  if (timer < kCheckSeconds) return;
  timer = 0;
  // A box still on show keeps its contents. The timer starts full, so the first check falls on the
  // first frame.
  if (!box->IsActive()) box->Rest();
}

}  // namespace game
