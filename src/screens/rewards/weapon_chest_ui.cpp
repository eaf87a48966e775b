/*
 * Sells two chests for saved diamonds and one for an advert. A purchase goes through Buy, which
 * checks the price again, has the reward shown and then takes the diamonds. The form subscribes to
 * the diamond count once, in InitInternal, and reads it afresh on each showing, so number and
 * buttons start from the saved value.
 */
#include "screens/rewards/weapon_chest_ui.h"

#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player/hero/player_body.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/rewarded_chest_ui.h"
#include "screens/rewards/timed_rewards.h"
#include "screens/tutorial/tutor.h"
#include "services/adverts/ads_helper.h"

namespace game {

namespace {

StoredValue<int>& Diamonds() { return SLS::Data().Game.Diamond; }

/// A guide that led here has done its job, and goes back to the tutorial's step.
void ReleaseGuide() {
  const GameScene* scene = GameScene::Current();
  // Only a guide aimed at this shop is released; one that leads elsewhere is left alone.
  if (!scene || !scene->SetWeaponShop || scene->Player->Model->TutorTarget() != scene->SetWeaponShop) return;
  Tutor::PointAt(nullptr);
  if (scene->Tutor) scene->Tutor->CheckStep();
}

}  // namespace

void WeaponChestUI::BuyChestReward() {
  AdsHelper::Instance->OfferRewarded("weapon_card", *this, [this](bool earned) {
    // An advert that was not watched to its reward gives nothing, and no diamonds are touched
    // either way.
    if (earned) MenuUI::Instance->RewardedChestUI->ShowRewarded(*gray, 0);
  });
}

void WeaponChestUI::CheckButtons() {
  grayButton->SetInteractable(Diamonds().Value() >= kGrayPrice);
  blueButton->SetInteractable(Diamonds().Value() >= kBluePrice);
}

void WeaponChestUI::InitInternal() { Diamonds().OnValueChanged.Add(this, &WeaponChestUI::UpduteDiamond); }

void WeaponChestUI::ShowInternal() {
  UIForm::ShowInternal();
  ReleaseGuide();
  dalyReward->Show();
  UpduteDiamond(Diamonds().Value());
}

void WeaponChestUI::HideInternal() {
  UIForm::HideInternal();
  grayButton->SetInteractable(false);
  blueButton->SetInteractable(false);
}

void WeaponChestUI::UpduteDiamond(int i) {
  diamonds->SetNumber(i);
  CheckButtons();
}

void WeaponChestUI::Buy(const RewardChest& chest, int price) {
  // The price itself is enough: 30 diamonds buy a chest of 30 and leave 0.
  if (Diamonds().Value() < price) return;
  MenuUI::Instance->RewardedChestUI->ShowRewarded(chest, 0);
  Diamonds().Add(-price);
}

}  // namespace game
