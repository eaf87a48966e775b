/*
 * Deals a bought chest as resource cards. Reward shows the form and starts the chest's opening,
 * Open starts the dealing, and DealCards draws, grows and flies one card at a time into its slot.
 * Payment happens in DrawCard alone, which stocks the resource and lowers `cards_owed_` before any
 * animation, so a quit halfway only has to draw the cards still owed.
 */
#include "screens/rewards/purchase_chest.h"

#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/animation/animator.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/reward_cards.h"
#include "screens/rewards/reward_present_starter.h"
#include "screens/rewards/win_reward.h"
#include "services/shop/game_purchase.h"

namespace game {

namespace {

/// In the order of the icons. The gray chest draws from the first two, the blue from the rest.
constexpr std::array kKinds{ResoursesType::Money, ResoursesType::Lighter, ResoursesType::Board, ResoursesType::Gear,
                            ResoursesType::Meet};
constexpr int kGrayKinds = 2;

constexpr int kCardCount = 3;
constexpr float kFlightSeconds = 0.25F;
constexpr float kCardGap = 0.15F;

}  // namespace

void PurchaseChest::Reward(int type) {
  Show();
  chestType = type;
  dealt_ = false;
  cards_owed_ = kCardCount;
  chests.at(type)->SetActive(true);
  WinRewardUI->ShowReward(type);
  chests[type]->SetInt("state", 1);
}

void PurchaseChest::Open() {
  // A repeated call finds `dealt_` already true and starts nothing, so one Reward leads to one
  // deal.
  if (!std::exchange(dealt_, true)) StartRoutine(DealCards());
}

void PurchaseChest::ShowInternal() {
  UIForm::ShowInternal();
  // The resting place of the flying card, read before any flight; DealCards starts each flight
  // here and puts the card back afterwards.
  start = MoveRewardCard->Position();
  RewardPresentStarter = GameC::Instance->GameScene->RewardPresentStarter;
}

void PurchaseChest::HideInternal() {
  UIForm::HideInternal();
  // Scaled to 0 so that a slot that is activated for the next chest stays unseen until its card
  // has landed.
  for (const auto& card : ShowCards) {
    card->Owner().SetLocalScale(0);
    card->SetActive(false);
  }
  chests.at(chestType)->SetActive(false);
  get->SetActive(false);
}

// Pays the undealt cards without showing them. If one of the three was drawn, `cards_owed_` is 2
// and the loop draws two more.
void PurchaseChest::WhenQuitting() {
  while (cards_owed_ > 0) DrawCard();
}

void PurchaseChest::DrawCard() {
  --cards_owed_;
  // The upper bound is exclusive: gray picks index 0 or 1, and another type picks 2, 3 or 4.
  const int kind = chestType == kGray ? engine::Chance().Range(0, kGrayKinds)
                                      : engine::Chance().Range(kGrayKinds, static_cast<int>(kKinds.size()));
  // Each card holds a third of a gift's amount, rounded down: 100 gives 33 a card.
  const int amount = RewardPresentStarter->AmountOf(kKinds[kind]) / kCardCount;
  SLS::Data().Game.Stock(kKinds[kind]).Add(amount);
  MoveRewardCard->Images.at(0)->sprite = icons.at(kind);
  MoveRewardCard->Count->SetNumber(amount);
}

engine::Routine PurchaseChest::DealCards() {
  engine::Object& flying = MoveRewardCard->Owner();
  for (int i = 0; i < kCardCount; ++i) {
    DrawCard();
    const RewardCard& slot = *ShowCards.at(i);
    slot.SetActive(true);
    const engine::RoutineHandle growing = StartRoutine(MoveRewardCard->Grow(/*overshoot=*/true, /*real_time=*/true));
    co_await engine::EndOf{growing};
    for (float t = 0; t < 1; t += engine::Clock::RealDelta() / kFlightSeconds) {
      flying.SetPosition(engine::Lerp(start, cardsPanel->Position(), t));
      co_await engine::NextFrame{};
    }
    flying.SetPosition(start);
    flying.SetLocalScale(0);
    // The slot takes over picture and count once the flying card is back at scale 0, so the card
    // seems to stay where it landed.
    slot.Image->sprite = MoveRewardCard->Images[0]->sprite;
    slot.Count->text = MoveRewardCard->Count->text;
    slot.Owner().SetLocalScale(1);
    co_await engine::RealSeconds{kCardGap};
  }
  MenuUI::Instance->GamePurchase->UpduteResourses();
  chests[chestType]->SetInt("state", 0);
  get->SetActive(true);
}

}  // namespace game
