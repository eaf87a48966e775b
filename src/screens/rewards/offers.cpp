/*
 * Runs two forms that give something for a rewarded advert: a timed gift of resources and a repair
 * of doors. Showing the gift draws its kind and takes the amount from the scene's
 * RewardPresentStarter; GetRes later pays those stored values, so the player gets what the form
 * displayed. Both forms hide after the advert's answer, earned or not.
 */
#include "screens/rewards/offers.h"

#include <fmt/core.h>

#include "core/level/game_scene.h"
#include "core/save/landmarks.h"
#include "core/save/sls.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/gift_panel.h"
#include "screens/rewards/reward_present_starter.h"
#include "services/adverts/ads_helper.h"

namespace game {

namespace {

constexpr float kOfferSeconds = 10;

}  // namespace

void RewardPresent::Recommend(ResoursesType type) {
  if (ResoursesTypeRecomend == ResoursesType::None) ResoursesTypeRecomend = type;
}

void RewardPresent::GetRes() {
  AdsHelper::Instance->OfferRewarded(fmt::format("gift_{}", NameOf(curRes)), *this, [this](bool earned) {
    if (earned) {
      MenuUI::Instance->GiftPanel->Inform(resCount, icon->sprite);
      SLS::Data().Game.Stock(curRes).Add(resCount);
    }
    Hide();
  });
}

void RewardPresent::ShowInternal() {
  UIForm::ShowInternal();
  const GameScene* scene = GameScene::Current();
  if (!scene) return;
  curRes = DrawKind(scene->RewardPresentStarter->MaxResourses);
  resCount = scene->RewardPresentStarter->AmountOf(curRes);
  icon->sprite = sprites.at(static_cast<std::size_t>(curRes));
  resCountText->SetNumber(resCount);
  fill->fill = 1;
}

// Counted here, not in a routine, so that it goes on after the game's buttons were put away for a while.
void RewardPresent::EachFrame() {
  // The bar starts at 1 and loses a tenth per second of game time, so half a bar means five
  // seconds are left. A stopped game clock also stops the countdown.
  fill->fill -= engine::Clock::Delta() / kOfferSeconds;
  if (fill->fill > 0) return;
  Hide();
  ResoursesTypeRecomend = ResoursesType::None;
}

ResoursesType RewardPresent::DrawKind(int kinds) {
  if (SLS::Data().Game.Buildings[kFirstCornFarmRecord].IsBuild)
    return static_cast<ResoursesType>(engine::Chance().Range(0, kinds));
  // The exchange returns the old flag and stores its opposite, so early gifts alternate: money,
  // gears, money and so on.
  return std::exchange(r, !r) ? ResoursesType::Gear : ResoursesType::Money;
}

void FixAllDoor::Fix() {
  AdsHelper::Instance->OfferRewarded("fix_all_door", *this, [this](bool earned) {
    // The form knows no doors itself; the repair is up to the listeners of this event.
    if (earned) FixDoor.Raise();
    Hide();
  });
}

}  // namespace game
