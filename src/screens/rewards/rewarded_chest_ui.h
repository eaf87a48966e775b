#pragma once

#include <vector>
#include "core/forms/ui_form.h"
#include "engine/graphics/sprite.h"
#include "screens/rewards/reward_chest.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class MoveRewardCard;
class RewardCard;
class WinRewardUI;

/// Opens a chest and deals its cards one by one, on game time.
class RewardedChestUI : public UIForm {
 public:
  engine::Ref<MoveRewardCard> showCard;
  engine::Ref<engine::Object> showCardShowpos;
  std::vector<engine::Ref<RewardCard>> cards;  // As many as the largest chest holds.
  engine::Ref<engine::Object> rewardBtn, allCards, SkipBtn;
  engine::Sprite gold, diamond;                       // The pictures of those cards.
  std::vector<engine::Ref<engine::Animator>> chests;  // By `ChestType`.
  engine::Ref<game::WinRewardUI> WinRewardUI;

  /// With a lock type other than 0, every weapon card goes to that weapon.
  void ShowRewarded(const RewardChest& chest, int lType);

  /// The chest is open: deals the cards.
  void FinishAnim();
  void Skip();
  void ShowAllCards();
  void CloseWindow();

 private:
  static constexpr float kCardInterval = 0.4F;

  void ShowInternal() override;
  void HideInternal() override;
  void EachFrame() override;
  void WhenQuitting() override;

  engine::Animator& ChestModel() const;
  void HideChestModels();
  void ShowLook(int look, const engine::Sprite& picture);
  engine::Routine DealWeaponCard(int weapon, engine::Ref<RewardCard> slot);
  engine::Routine DealAmount(std::size_t card, engine::Ref<RewardCard> slot);
  void FinishReveal();
  engine::Routine Reveal();
  engine::Routine PopCards();

  RewardChest::Contents curChest;
  int lockType = 0;
  float showSpeed = kCardInterval;
  bool dealt_ = false;
  std::size_t granted_ = 0;                      // The cards of `curChest` that the save holds.
  std::vector<engine::Sprite> weapon_pictures_;  // Kept while gold or diamonds borrow a look.
};

}  // namespace game
