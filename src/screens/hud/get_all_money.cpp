/*
 * Runs the button that gathers the loot. While the tutorial is before a set step the tap is free
 * and a hand points at it; later it goes through a rewarded advert. Both ways end in the same
 * collecting step, which puts the button away and raises the event.
 */
#include "screens/hud/get_all_money.h"

#include "core/book/tutorial_item.h"
#include "core/game/game_c.h"
#include "screens/hud/menu_ui.h"
#include "screens/tutorial/tutor.h"
#include "services/adverts/ads_helper.h"

namespace game {

namespace {

bool IsFree() {
  // Without a running tutorial the button is not free.
  const Tutor* tutor = Tutor::Current();
  return tutor && tutor->curStep < TutorStep::BuildingTransformator;
}

}  // namespace

void GetAllMoney::Init() {
  if (!IsFree()) return;
  adsIcon->SetActive(false);
  Hand->SetActive(true);
}

void GetAllMoney::GetMoney() {
  adsIcon->SetActive(true);
  Hand->SetActive(false);
  if (IsFree()) {
    Collect();
    return;
  }
  AdsHelper::Instance->OfferRewarded("rew_pickUp", *this, [this](bool earned) {
    // An advert that was not earned collects nothing and leaves the button up.
    if (earned) Collect();
  });
}

bool GetAllMoney::IsWorthOffering() const {
  const MenuUI& menu = *MenuUI::Instance;
  // This button's own hand and the hint must not be up together.
  const bool second_hand = Hand->IsActiveSelf() && menu.TutorialHint->IsActive();
  return PickUp.HasListeners() && !InBattle() && !second_hand && !Tutor::IsAt(TutorStep::OpenFirstFance);
}

// An offer that was not taken while it was free must not go on looking free.
void GetAllMoney::EachFrame() {
  if (!Hand->IsActive() || IsFree()) return;
  adsIcon->SetActive(true);
  Hand->SetActive(false);
}

void GetAllMoney::Collect() {
  SetActive(false);
  PickUp.Raise();
}

}  // namespace game
