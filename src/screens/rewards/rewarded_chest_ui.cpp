/*
 * Plays a chest's opening, then deals its cards one by one into slots and pays each into the save.
 * ShowRewarded copies the chest and starts the animation, FinishAnim starts Reveal, and
 * FinishReveal saves and pops up all the cards. `granted_` is raised next to each payment, so it
 * tells WhenQuitting which cards are still to be granted.
 */
#include "screens/rewards/rewarded_chest_ui.h"

#include "core/forms/swell.h"
#include "core/save/sls.h"
#include "engine/animation/animator.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/reward_cards.h"
#include "screens/rewards/weapon_chest_ui.h"
#include "screens/rewards/win_reward.h"

namespace game {

namespace {

constexpr float kPopSeconds = 0.5F;
constexpr float kPopGap = 0.1F;

}  // namespace

void RewardedChestUI::ShowRewarded(const RewardChest& chest, int lType) {
  // Set before ChestModel is used below, because the model is chosen by the type in this copy.
  curChest = chest.Unpack();
  lockType = lType;
  dealt_ = false;
  granted_ = 0;
  Show();
  ChestModel().SetActive(true);
  ChestModel().SetInt("state", 1);
  WinRewardUI->ShowReward(static_cast<int>(curChest.type));
}

void RewardedChestUI::FinishAnim() {
  // One chest is dealt once, even if the animation reports its end again; ShowRewarded clears the
  // flag.
  if (!std::exchange(dealt_, true)) StartRoutine(Reveal());
}

void RewardedChestUI::Skip() {
  // Removes only the pause between cards. Reveal keeps running, so each remaining card still grows
  // and is paid, and FinishReveal restores the interval.
  showSpeed = 0;
  showCard->SetActive(true);
  HideChestModels();
  SkipBtn->SetActive(false);
}

void RewardedChestUI::ShowAllCards() { StartRoutine(PopCards()); }

void RewardedChestUI::CloseWindow() {
  for (const auto& card : cards) {
    card->SetActive(false);
    card->Owner().SetLocalScale(0);
  }
  rewardBtn->SetActive(false);
  HideChestModels();
  allCards->SetActive(false);
  Hide();
}

void RewardedChestUI::ShowInternal() {
  UIForm::ShowInternal();
  MenuUI::Instance->GameButtons->SetActive(false);
  // The weapon pictures are collected on the first showing only, before a gold or diamond card
  // overwrites one of them. Collecting again later could pick up a borrowed picture.
  if (!weapon_pictures_.empty()) return;
  for (const auto& image : showCard->Images) weapon_pictures_.push_back(image->sprite);
}

void RewardedChestUI::HideInternal() {
  UIForm::HideInternal();
  MenuUI::Instance->GameButtons->SetActive(true);
  MenuUI::Instance->WeaponChestUI->CheckButtons();
}

void RewardedChestUI::EachFrame() { ChestModel().SetInt("state", 1); }

// With five cards and `granted_` at 2, this grants the cards at index 2, 3 and 4. The exchange
// marks them all as granted, so a second call adds nothing.
void RewardedChestUI::WhenQuitting() { curChest.GrantFrom(std::exchange(granted_, curChest.cards.size()), lockType); }

engine::Animator& RewardedChestUI::ChestModel() const { return *chests.at(static_cast<std::size_t>(curChest.type)); }

void RewardedChestUI::HideChestModels() {
  for (const auto& chest : chests) {
    chest->SetInt("state", 0);
    chest->SetActive(false);
  }
}

void RewardedChestUI::ShowLook(int look, const engine::Sprite& picture) {
  showCard->Bg.at(look)->SetActive(true);
  showCard->Images.at(look)->sprite = picture;
}

engine::Routine RewardedChestUI::DealWeaponCard(int weapon, engine::Ref<RewardCard> slot) {
  // Sets the weapon's own picture again, since a gold or diamond card may have replaced it.
  ShowLook(weapon, weapon_pictures_.at(weapon));
  ++SLS::Data().Game.weaponCharacteristics.at(weapon).CardHave;
  // Payment and count come before the first wait, so a quit during the animation doesn't grant
  // this card twice.
  ++granted_;
  showCard->Count->text = slot->Count->text = "";
  slot->Bg->SetActive(true);
  const engine::RoutineHandle growing = StartRoutine(showCard->Grow(/*overshoot=*/true, /*real_time=*/false));
  co_await engine::EndOf{growing};
  const auto& look = showCard->Bg[weapon]->Require<engine::Image>();
  slot->Image->sprite = weapon_pictures_[weapon];
  slot->Bg->sprite = look.sprite;
  slot->Bg->color = look.color;
  slot->SetActive(true);
}

engine::Routine RewardedChestUI::DealAmount(std::size_t card, engine::Ref<RewardCard> slot) {
  const RewardType type = curChest.cards.at(card);
  // The inner assignment gives the slot its picture and passes the same one on to the large card.
  if (type == RewardType::Gold) ShowLook(MoveRewardCard::kGoldLook, slot->Image->sprite = gold);
  if (type == RewardType::Diamonds) ShowLook(MoveRewardCard::kDiamondsLook, slot->Image->sprite = diamond);
  showCard->Count->SetNumber(curChest.AmountOf(card));
  slot->Count->SetNumber(curChest.AmountOf(card));
  slot->Bg->SetActive(false);
  const engine::RoutineHandle growing = StartRoutine(showCard->Grow(/*overshoot=*/false, /*real_time=*/false));
  co_await engine::EndOf{growing};
  // Here payment follows the animation. A quit while the card grows finds it uncounted, and
  // GrantFrom pays it instead.
  curChest.PayAmount(card);
  ++granted_;
  slot->SetActive(true);
}

void RewardedChestUI::FinishReveal() {
  SLS::Save();
  lockType = 0;
  allCards->SetActive(true);
  rewardBtn->SetActive(true);
  SkipBtn->SetActive(false);
  ChestModel().SetActive(false);
  showCard->SetActive(false);
  ShowAllCards();
  showSpeed = kCardInterval;
}

engine::Routine RewardedChestUI::Reveal() {
  SkipBtn->SetActive(true);
  showCard->SetActive(true);
  for (std::size_t n = 0; n < curChest.cards.size(); ++n) {
    // ShowLook only switches a look on, so the previous card's look has to be cleared first.
    for (const auto& look : showCard->Bg) look->SetActive(false);
    showCard->Owner().SetPosition(showCardShowpos->Position());
    const engine::RoutineHandle dealing =
        IsWeaponCard(curChest.cards[n]) ? StartRoutine(DealWeaponCard(curChest.DrawWeapon(n, lockType), cards.at(n)))
                                        : StartRoutine(DealAmount(n, cards.at(n)));
    co_await engine::EndOf{dealing};
    co_await engine::Seconds{showSpeed};
  }
  FinishReveal();
}

engine::Routine RewardedChestUI::PopCards() {
  for (const engine::Ref<RewardCard> card : cards) {
    // Not awaited: the pops start 0.1 seconds apart and last 0.5 each, so they overlap like a
    // wave.
    StartRoutine(Swell(card->Owner(), 0, 1, kPopSeconds));
    co_await engine::Seconds{kPopGap};
  }
}

}  // namespace game
