#include "screens/hud/get_all_money.h"

#include "screens/tutorial/tutor.h"
#include "services/adverts/ads_helper.h"

namespace game {

namespace {

bool IsFree() {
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
    if (earned) Collect();
  });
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
