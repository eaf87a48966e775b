#pragma once

#include <vector>
#include "core/forms/ui_form.h"
#include "engine/graphics/sprite.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class MoveRewardCard;
class RewardCard;
class RewardPresentStarter;
class WinRewardUI;

/// Opens a resource chest from the shop as three cards, on real time.
class PurchaseChest : public UIForm {
 public:
  static constexpr int kGray = 0;
  static constexpr int kBlue = 1;

  std::vector<engine::Ref<engine::Animator>> chests;  // Gray, blue.
  std::vector<engine::Sprite> icons;                  // Coins, dynamite, boards, gears, food.
  engine::Ref<game::MoveRewardCard> MoveRewardCard;
  std::vector<engine::Ref<RewardCard>> ShowCards;
  engine::Ref<game::WinRewardUI> WinRewardUI;
  engine::Ref<engine::Object> cardsPanel;
  engine::Ref<engine::Object> get;

  void Reward(int type);

  /// The chest is open: deals the cards.
  void Open();

 private:
  void ShowInternal() override;
  void HideInternal() override;
  void WhenQuitting() override;

  void DrawCard();
  engine::Routine DealCards();

  int chestType = kGray;
  engine::Ref<game::RewardPresentStarter> RewardPresentStarter;
  engine::Vec3 start{};
  bool dealt_ = false;
  int cards_owed_ = 0;
};

}  // namespace game
