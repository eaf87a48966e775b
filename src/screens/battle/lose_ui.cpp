/*
 * Shows the defeat screen and raises WakeUp or NoThanks for the player's choice, holding the
 * refusal button back at first.
 */
#include "screens/battle/lose_ui.h"

#include <fmt/core.h>

#include "core/level/game_scene_underground.h"
#include "core/save/sls.h"
#include "engine/ui/text.h"
#include "services/adverts/ads_helper.h"

namespace game {

namespace {

constexpr float kRefusalDelay = 2;

}  // namespace

void LoseUI::WakeUpBtn() {
  WakeUp.Raise();
  Hide();
}

void LoseUI::NoThanksBtn() {
  if (GameSceneUnderground::Current()) AdsHelper::Instance->ShowInterstitial("ExitMineDie");
  NoThanks.Raise();
  Hide();
}

void LoseUI::ShowInternal() {
  UIForm::ShowInternal();
  // Hidden again at every showing, since the last one may have left it visible. The delay runs in
  // real time, even if game time stands still.
  noThanksBtn->SetActive(false);
  LevelText->text = fmt::format("LEVEL {}", SLS::Data().Game.TotalLevel());
  StartRoutine(OfferRefusal());
}

engine::Routine LoseUI::OfferRefusal() {
  co_await engine::RealSeconds{kRefusalDelay};
  noThanksBtn->SetActive(true);
}

}  // namespace game
