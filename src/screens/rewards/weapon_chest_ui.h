/*
 * Declares the shop form, whose two priced purchases share one private path and differ only in
 * chest and price.
 */
#pragma once

#include "core/forms/ui_form.h"
#include "screens/rewards/reward_chest.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class DalyReward;

/// The chest shop.
class WeaponChestUI : public UIForm {
 public:
  // With 45 diamonds the gray chest can be bought and the blue one cannot.
  static constexpr int kGrayPrice = 30;
  static constexpr int kBluePrice = 60;

  engine::Ref<engine::Button> grayButton, blueButton;
  engine::Ref<RewardChest> gray, blue;
  engine::Ref<DalyReward> dalyReward;
  engine::Ref<engine::Text> diamonds;

  void BuyChest() { Buy(*gray, kGrayPrice); }
  void BuyEpicChest() { Buy(*blue, kBluePrice); }
  void BuyChestReward();
  // Public because the daily reward calls it after adding diamonds.
  void CheckButtons();

 private:
  void InitInternal() override;
  void ShowInternal() override;
  void HideInternal() override;

  void UpduteDiamond(int i);
  void Buy(const RewardChest& chest, int price);
};

}  // namespace game
