#include "screens/rewards/timed_rewards.h"

#include <fmt/chrono.h>

#include "core/save/sls.h"
#include "engine/math/math.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/gift_panel.h"
#include "screens/rewards/weapon_chest_ui.h"
#include "services/adverts/ads_helper.h"
#include "services/clock/cooldown.h"
#include "services/clock/network_clock.h"

namespace game {

using engine::Log;

int TimedReward::EventTimeSeconds() const { return engine::HoursToSeconds(EventTime); }

void TimedReward::StartEvent() { BeginCooldown(); }

// The clock is read once, since each reading may hold the frame for the whole query, and the cooldown is recorded
// before anything is granted: a grant that cannot start its cooldown could be claimed again at once.
bool TimedReward::BeginCooldown() {
  TimerId.Stop();
  const auto now = ReadNetworkTime();
  if (!now) {
    GoOffline();
    return false;
  }
  StartCooldown(Record(), *now);
  Log::Info("StartEvent {} {}", timeLeft, Record().StartedTime);
  RestoreAt(*now);
  return true;
}

void TimedReward::RestoreEventTimer() {
  TimerId.Stop();
  const auto now = ReadNetworkTime();
  if (!now) {
    GoOffline();
    return;
  }
  RestoreAt(*now);
}

void TimedReward::RestoreAt(std::chrono::sys_seconds now) {
  timeLeft = CooldownLeft(Record(), EventTimeSeconds(), now);
  Log::Info("RestoreEvent {}{:%F %T} ", timeLeft, fmt::gmtime(std::chrono::system_clock::to_time_t(now)));
  if (timeLeft <= 0) {
    Finish();
    return;
  }
  GameEventStatus = GameEventStatus::TimerStarted;
  SetLook(Look::kCoolingDown);
  TimerId = StartRoutine(CountDown());
}

// A reward is free only while the clock can start its cooldown, so before the clock has answered, or after a reading
// that had none, it asks before it looks free to a player. The answer of the last reading is known without asking,
// and a reward that nobody sees, as the daily one is at the start, asks nothing.
void TimedReward::ShowInternal() {
  GameEventStatus = GameEventStatus::None;
  if (IsCooldownRunning(Record())) {
    RestoreEventTimer();
  } else if (NetworkTimeInDoubt() && IsActive() && !ReadNetworkTime()) {
    GoOffline();
  } else {
    SetLook(Look::kFree);
  }
}

void TimedReward::GoOffline() {
  Log::Info("NoInternetConnection");
  GameEventStatus = GameEventStatus::NoInternetConnection;
  SetLook(Look::kOffline);
}

void TimedReward::Finish() {
  GameEventStatus = GameEventStatus::Finished;
  SetLook(Look::kFree);
}

engine::Routine TimedReward::CountDown() {
  for (; timeLeft > 0; --timeLeft) {
    timer->text = GetTimeString(/*fullFormat=*/true);
    if (counts_real_time_) {
      co_await engine::RealSeconds{1};
    } else {
      co_await engine::Seconds{1};
    }
  }
  Finish();
}

void DalyReward::OnButtonClick() {
  if (isAd) {
    AdsHelper::Instance->OfferRewarded("weapon_card", *this, [this](bool earned) {
      if (earned) Grant();
    });
  } else if (BeginCooldown()) {
    Grant();
  }
}

void DalyReward::InitInternal() {
  timer->SetActive(false);
  SetAd(true);
}

GameEventData& DalyReward::Record() const { return SLS::Data().Game.GameEventDataDaly; }

// Offline the button says why it cannot be pressed, where a player looks, rather than show an advert that it would
// not play; without such a face the timer says it, greyed.
void DalyReward::SetLook(Look look) {
  const bool unreachable = look == Look::kOffline;
  SetAd(look != Look::kFree);
  button->SetInteractable(!unreachable);
  timer->SetActive(look == Look::kCoolingDown || (unreachable && !offline));
  timer->text = GetTimeString(/*fullFormat=*/true);
  timer->Owner().Require<engine::UiRect>().greyed = unreachable;
  if (offline) {
    offline->SetActive(unreachable);
    ad->SetActive(isAd && !unreachable);
  }
}

void DalyReward::SetAd(bool advert) {
  isAd = advert;
  ad->SetActive(advert);
  free->SetActive(!advert);
}

void DalyReward::Grant() {
  StoredValue<int>& stock = SLS::Data().Game.Diamond;
  stock.Add(kAmount);
  MenuUI::Instance->GiftPanel->Inform(kAmount, diamond);
  diamonds->SetNumber(stock.Value());
  MenuUI::Instance->WeaponChestUI->CheckButtons();
}

// The cooldown starts whether or not the advert is watched, and without a network time there is no advert to watch.
void DalyRewardPurchase::OnButtonClick() {
  if (!BeginCooldown()) return;
  AdsHelper::Instance->OfferRewarded("purchase_diamond", *this, [this](bool earned) {
    if (!earned) return;
    SLS::Data().Game.PurchaseDiamond.Add(kAmount);
    MenuUI::Instance->GiftPanel->Inform(kAmount, purchaseDiamond);
  });
}

void DalyRewardPurchase::InitInternal() { timer->text = "free"; }

GameEventData& DalyRewardPurchase::Record() const { return SLS::Data().Game.GameEventDataPurchase; }

void DalyRewardPurchase::SetLook(Look look) {
  button->SetInteractable(look == Look::kFree);
  if (look == Look::kFree) timer->text = "free";
  if (look == Look::kOffline) timer->text = GetTimeString(/*fullFormat=*/true);
  if (price) price->SetActive(look != Look::kOffline);
  if (offline) offline->SetActive(look == Look::kOffline);
}

}  // namespace game
