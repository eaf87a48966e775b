#pragma once

#include <vector>
#include "engine/scene/component.h"

namespace game {

class PurchaseChest;
class RewardedChestUI;

enum class RewardType { CardGray, CardBlue, CardPurp, Gold, SkillParts, Diamonds };

constexpr bool IsWeaponCard(RewardType type) { return type <= RewardType::CardPurp; }

/// The index of a chest's model.
enum class ChestType { one, two, three, four, five };

/// What one chest holds.
class RewardChest : public engine::Component {
 public:
  struct Contents {
    std::vector<RewardType> cards;
    int gold = 0;
    int skill_parts = 0;
    int diamonds = 0;
    ChestType type = ChestType::one;

    /// The weapon that a weapon card goes to: the lock type, or with 0 one of the card's colour, by chance.
    int DrawWeapon(std::size_t card, int lock_type) const;

    /// The sum on a card that is no weapon card, and its payment.
    int AmountOf(std::size_t card) const;
    void PayAmount(std::size_t card) const;

    /// Grants that card and all after it, without showing them.
    void GrantFrom(std::size_t card, int lock_type) const;
  };

  std::vector<RewardType> Rewarded;  // One for each card, in the order they are dealt.
  int Gold = 0;
  int SkillParts = 0;
  int Diamonds = 0;
  ChestType Type = ChestType::one;

  /// A copy that outlives the chest, as a boss's box goes while its cards are still dealt.
  Contents Unpack() const { return {Rewarded, Gold, SkillParts, Diamonds, Type}; }

  void FinishAnim();
};

/// Passes the end of a chest model's opening on to its screen.
class ChestRewardFinish : public engine::Component {
 public:
  engine::Ref<RewardedChestUI> rew;
  engine::Ref<PurchaseChest> purchaseChest;

  void FinishAnim();
  void FinishAnimPurchase();
};

}  // namespace game
