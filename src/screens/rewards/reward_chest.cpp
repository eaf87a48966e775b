/*
 * Works out what a chest's cards are worth and adds it to the save, one card at a time or all the
 * rest in one sweep. It also passes the end of an opening animation on to the screen that deals
 * the cards.
 */
#include "screens/rewards/reward_chest.h"

#include "core/save/sls.h"
#include "engine/scene/clock.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/purchase_chest.h"
#include "screens/rewards/rewarded_chest_ui.h"

namespace game {

namespace {

constexpr int kWeaponsPerColour = 2;

}  // namespace

int RewardChest::Contents::DrawWeapon(std::size_t card, int lock_type) const {
  if (lock_type != 0) return lock_type;
  // Colours are numbered from 0 and own two weapons each: a blue card has the value 1 and gives
  // weapon 2 or 3.
  return static_cast<int>(cards.at(card)) * kWeaponsPerColour + engine::Chance().Range(0, kWeaponsPerColour);
}

int RewardChest::Contents::AmountOf(std::size_t card) const {
  if (cards.at(card) == RewardType::Gold) return gold;
  return cards[card] == RewardType::Diamonds ? diamonds : skill_parts;
}

// Nothing counts skill parts.
void RewardChest::Contents::PayAmount(std::size_t card) const {
  if (cards.at(card) == RewardType::Gold) SLS::Data().Game.Coins.Add(gold);
  if (cards[card] == RewardType::Diamonds) SLS::Data().Game.Diamond.Add(diamonds);
}

void RewardChest::Contents::GrantFrom(std::size_t card, int lock_type) const {
  // Starting at the number of cards grants nothing, so a fully dealt chest can be passed here too.
  for (; card < cards.size(); ++card) {
    if (IsWeaponCard(cards[card])) {
      ++SLS::Data().Game.weaponCharacteristics.at(DrawWeapon(card, lock_type)).CardHave;
    } else {
      PayAmount(card);
    }
  }
}

void RewardChest::FinishAnim() { MenuUI::Instance->RewardedChestUI->FinishAnim(); }

void ChestRewardFinish::FinishAnim() {
  // A model may serve just one of the two screens, so an unset reference is skipped.
  if (rew) rew->FinishAnim();
}

void ChestRewardFinish::FinishAnimPurchase() {
  if (purchaseChest) purchaseChest->Open();
}

}  // namespace game
