/*
 * Runs the adverts over a mediation service: it gates and times interstitials, offers rewarded
 * adverts and reports both. An interstitial that passes the gates is shown at once or left in
 * `placeWhenCalm`, where `EachFrame` or `AfterBreak` picks it up. Showing either kind stops the
 * clock; the mediation's callbacks set it going, load the next advert and let whoever waited go
 * on, through `FollowUp` for interstitials and `Answer` for rewarded ones. `Init` starts the
 * mediation, passing this object as its listener.
 */
#include "services/adverts/ads_helper.h"

#include "core/game/game_c.h"
#include "core/routines/routine_template.h"
#include "core/save/sls.h"
#include "engine/platform/log.h"
#include "engine/platform/network.h"
#include "engine/platform/pointer.h"
#include "engine/scene/clock.h"
#include "player/hero/player.h"
#include "player/targeting.h"
#include "services/analytics/analytics_helper.h"
#include "services/services.h"

namespace game {

using engine::Clock;
using engine::Log;

namespace {

// The level itself qualifies: 9 is refused and 10 passes.
constexpr int kFirstLevelWithInterstitials = 10;
constexpr float kIntervalAfterAdvert = 60;
constexpr float kStartDelay = 2;
constexpr int kProbeSeconds = 5;

/// An interstitial waits for this long a calm, and gives up after this long a wait.
constexpr double kCalmSeconds = 5;
constexpr double kBreakSeconds = 10;
/// Farther than this in a frame, he is on the move, whatever moves him.
constexpr float kStillDistance = 0.02F;
/// An enemy this near means a fight.
constexpr float kFightRange = 15;
constexpr engine::Color kBannerBackground{0.5F, 0.5F, 0.5F, 1};

struct Report {
  std::string event;
  AdFormat format;
  std::optional<std::string> placement;
  std::string result;
};

void Send(const Report& report, bool connected) {
  AnalyticsHelper::Table table{{"ad_type", report.format == AdFormat::Rewarded ? "rewarded" : "interstitial"}};
  if (report.placement) table.emplace_back("placement", *report.placement);
  table.emplace_back("result", report.result);
  table.emplace_back("connection", connected ? "1" : "0");
  AnalyticsHelper::SendEvent(report.event, table);
}

/// The probe gates nothing; its answer only goes along with the reports.
void SendAfterProbe(AdsHelper& host, std::vector<Report> reports) {
  // The answer comes after the caller has returned, so the reports are moved into the function
  // that waits for it.
  const auto send = [reports = std::move(reports)](bool connected) {
    for (const Report& report : reports) Send(report, connected);
  };
  host.StartRoutine(host.CheckInternetConnection(send, kProbeSeconds, Services::Current().settings.probe_url));
}

Report Availability(AdFormat format, const std::string& placement, bool ready) {
  return {"video_ads_available", format, placement, ready ? "success" : "not_available"};
}

bool HasPassed(float seconds, std::chrono::system_clock::time_point since) {
  // Wall time goes on while an advert holds the time scale at 0, so the cooldowns do too.
  return Clock::Wall() - since >= std::chrono::duration<float>(seconds);
}

}  // namespace

void AdsHelper::Init() {
  if (std::exchange(Initialized, true)) return;
  Log::Info("AdsHelper.Init");
  // Both cooldowns count from the start, so the first interstitial has to wait out its interval as
  // well.
  interstitialTimer = rewardedTimer = Clock::Wall();
  mediation->Start(Services::Current().settings.advert_key, *this);
}

void AdsHelper::ShowInterstitial(std::string placement) {
  place = std::move(placement);
  const GameData& game = SLS::Data().Game;
  if (!showAds || game.NoAds.Value() || game.Level.Value() < kFirstLevelWithInterstitials || GameC::Instance->OnBattle)
    return;
  Log::Info("AdsHelper.ShowInterstitial");
  if (!HasPassed(interstitialInterval, interstitialTimer)) return;
  if (!IsCalm()) {
    // A repeated request renames the waiting one but does not extend it: asked at 100 s and again
    // at 106 s, it still lapses after 110 s.
    if (!placeWhenCalm) placeWhenCalm = Deferred{place, Clock::RealNow() + kBreakSeconds};
    placeWhenCalm->placement = place;
    return;
  }
  ShowsNow();
}

bool AdsHelper::ShowsNow() {
  // The cooldown restarts even if no advert is ready, so a miss also costs a full interval.
  RestCD();
  const bool ready = mediation->IsReady(AdFormat::Interstitial);
  std::vector<Report> reports{Availability(AdFormat::Interstitial, place, ready)};
  if (ready) {
    reports.push_back({"video_ads_started", AdFormat::Interstitial, place, "start"});
    // `OnHidden` and `OnDisplayFailed` undo both the scale and the hold; one of them has to arrive
    // for play to resume.
    Clock::SetScale(0);
    Clock::Hold(true);
    interstitialInterval = kIntervalAfterAdvert;
    mediation->Show(AdFormat::Interstitial);
  }
  SendAfterProbe(*this, std::move(reports));
  Log::Info("AdsHelper.ShowInterstitial, result = {}", ready ? "True" : "False");
  return ready;
}

// Runs the action now, or after an interstitial if one was waiting and can still be shown. An
// action whose asker is gone by then is dropped.
void AdsHelper::AfterBreak(engine::Component& asker, std::function<void()> action) {
  const auto act = [asker = engine::Ref<engine::Component>(asker), action = std::move(action)] {
    if (asker) action();
  };
  // The waiting request is used up here whether or not it is shown, so `EachFrame` won't bring it
  // up after the action.
  const std::optional<Deferred> waiting = std::exchange(placeWhenCalm, std::nullopt);
  // The tap was the break that it waited for; its gates still hold, and so does the cooldown, which an advert shown
  // meanwhile has started again.
  if (waiting && Clock::RealNow() <= waiting->until && !afterAdvert && showAds && !SLS::Data().Game.NoAds.Value() &&
      !GameC::Instance->OnBattle && HasPassed(interstitialInterval, interstitialTimer)) {
    place = waiting->placement;
    afterAdvert = act;
    if (ShowsNow()) return;
    // With no advert on screen no callback would run the action, so it is taken back and run
    // directly below. Left in place, it would run a second time after a later advert.
    afterAdvert = {};
  }
  act();
}

void AdsHelper::FollowUp() {
  // The slot is emptied before the call, so the action runs once and may itself ask for another
  // break.
  if (const std::function<void()> action = std::exchange(afterAdvert, {})) engine::Guard(this, action);
}

bool AdsHelper::IsRewardedReady(std::string placement) {
  RewardedPlacement = std::move(placement);
  const bool ready = CheckRewardedReadySilent();
  SendAfterProbe(*this, {Availability(AdFormat::Rewarded, RewardedPlacement, ready)});
  return ready;
}

bool AdsHelper::CheckRewardedReadySilent() {
  const bool ready = mediation->IsReady(AdFormat::Rewarded);
  // A miss asks for a load, so that a later check may succeed.
  if (!ready) LoadRewardedAd();
  return ready;
}

void AdsHelper::ShowRewarded(Outcome callback) {
  if (!callback) {
    Log::Error("AdsHelper.ShowRewarded, callback == null");
    return;
  }
  // Returns without answering the callback, which is why `OfferRewarded` checks readiness first
  // and returns false.
  if (!mediation->IsReady(AdFormat::Rewarded)) return;
  RewardedCB = std::move(callback);
  // The state below can be set after this call because the mediation does not report from inside
  // it.
  mediation->Show(AdFormat::Rewarded);
  interstitialInterval = kIntervalAfterAdvert;
  RewardedIsActive = true;
  first = true;
  // A rewarded advert restarts the interstitial cooldown too, so the two don't follow closely on
  // each other.
  rewardedTimer = interstitialTimer = Clock::Wall();
  Clock::SetScale(0);
  Clock::Hold(true);
  SendAfterProbe(*this, {{"video_ads_started", AdFormat::Rewarded, RewardedPlacement, "success"}});
}

bool AdsHelper::OfferRewarded(std::string placement, engine::Component& asker, Outcome outcome) {
  if (!IsRewardedReady(std::move(placement))) return false;
  ShowRewarded([this, asker = engine::Ref<engine::Component>(asker), outcome = std::move(outcome)](bool earned) {
    // When the reward was earned, `OnRewardReceived` asks for the next load itself.
    if (!earned) LoadRewardedAd();
    if (asker) outcome(earned);
  });
  return true;
}

// `first` turns true once a rewarded advert has been shown; until then there is no cooldown to
// wait for.
bool AdsHelper::CanShowRewarded() const { return !first || HasPassed(rewardedInterval, rewardedTimer); }

void AdsHelper::RestCD() { interstitialTimer = Clock::Wall(); }

void AdsHelper::LoadInterstitial() { Load(AdFormat::Interstitial); }

void AdsHelper::LoadRewardedAd() { Load(AdFormat::Rewarded); }

// Stops interstitials and the banner. Rewarded adverts go on, as their methods don't look at
// `showAds`.
void AdsHelper::DisableAds() {
  showAds = false;
  HideBanner();
}

void AdsHelper::LoadBaner() {
  mediation->CreateBanner(Services::Current().settings.banner_unit, kBannerBackground);
  ShowBanner();
}

void AdsHelper::ShowBanner() { mediation->SetBannerShown(true); }

void AdsHelper::HideBanner() { mediation->SetBannerShown(false); }

void AdsHelper::OnConsentFormClosed() {
  mediation->SetUserConsent(true);
  SetUpAdverts();
}

engine::Routine AdsHelper::CheckInternetConnection(std::function<void(bool)> callback, int timeout,
                                                   std::string echoServer) {
  return RoutineTemplate::ProbeInternet(std::move(callback), timeout, std::move(echoServer));
}

void AdsHelper::WhenCreated() {
  // The first helper created stays the shared one; later ones leave it alone.
  if (!Instance) Instance = this;
}

bool AdsHelper::IsCalm() const { return Clock::RealNow() - lastUnrest >= kCalmSeconds; }

void AdsHelper::EachFrame() {
  const engine::Ref<Player> hero = Hero();
  bool unrest = engine::Pointer::IsDown();
  if (hero) {
    const engine::Vec3 at = hero->Position();
    // The first frame with a hero has no earlier position to compare, so it does not count as a
    // move.
    const bool moved = heroWasAt && engine::Distance(at, *heroWasAt) > kStillDistance;
    unrest = unrest || moved || !hero->StandsStill() || EnemyWithin(at, kFightRange);
    heroWasAt = at;
  }
  if (unrest) lastUnrest = Clock::RealNow();
  if (!placeWhenCalm) return;
  if (Clock::RealNow() > placeWhenCalm->until) {
    placeWhenCalm.reset();
  } else if (IsCalm()) {
    // Emptied before the call, and sent through `ShowInterstitial` so that battle, level and
    // cooldown are tested again at this moment.
    ShowInterstitial(std::exchange(placeWhenCalm, std::nullopt)->placement);
  }
}

void AdsHelper::OnAdsSdkInit(ConsentState consent) {
  Inited = true;
  InitState = consent;
  SetUpAdverts();
}

void AdsHelper::OnLoaded(AdFormat format) { RetryAttempt(format) = 0; }

// A load runs in the background, so its failure must leave the time scale to whoever holds it.
void AdsHelper::OnLoadFailed(AdFormat format) {
  // The wait doubles with each failure in a row, 2, 4, then 8 seconds, and `OnLoaded` sets the
  // count back to 0.
  CallLater(std::exp2(static_cast<float>(++RetryAttempt(format))), [this, format] { Load(format); });
}

void AdsHelper::OnDisplayed(AdFormat format) { Load(format); }

void AdsHelper::OnDisplayFailed(AdFormat format) {
  Clock::Hold(false);
  Clock::SetScale(1);
  SendAfterProbe(*this, {{"video_ads_started", format, std::nullopt, "failed"}});
  Load(format);
  // Whoever waited must still go on: a rewarded asker hears false, and an action put off by
  // `AfterBreak` runs now.
  if (format == AdFormat::Rewarded) {
    Answer(false);
  } else {
    FollowUp();
  }
}

void AdsHelper::OnRewardReceived() {
  Clock::SetScale(1);
  // This answer clears `RewardedIsActive`, so the false that `OnHidden` gives when the advert
  // closes is ignored.
  Answer(true);
  SendAfterProbe(*this, {{"video_ads_watch", AdFormat::Rewarded, RewardedPlacement, "watched"}});
  LoadRewardedAd();
}

void AdsHelper::OnHidden(AdFormat format) {
  Clock::Hold(false);
  Clock::SetScale(1);
  if (format == AdFormat::Rewarded) {
    Answer(false);
  } else {
    // Counts the cooldown from the closing of the advert, not from its start.
    RestCD();
    SendAfterProbe(*this, {{"video_ads_watch", format, place, "watched"}});
  }
  Load(format);
  // Comes last, so the action finds the clock running again and the next load already requested.
  if (format == AdFormat::Interstitial) FollowUp();
}

void AdsHelper::SetUpAdverts() {
  LoadInterstitial();
  LoadRewardedAd();
  Clock::SetScale(1);
  RoutineTemplate::WaitAndDoRoutine(*this, kStartDelay, [this] { CompleteInit(); });
}

void AdsHelper::CompleteInit() {
  OnInitComplited.Raise();
  if (SLS::Data().Game.NoAds.Value()) {
    DisableAds();
  } else {
    LoadBaner();
  }
  mediation->StartSecondNetwork();
  mediation->SetAgeRestricted(false);
}

void AdsHelper::Load(AdFormat format) {
  const ServiceSettings& settings = Services::Current().settings;
  mediation->Load(format, format == AdFormat::Rewarded ? settings.rewarded_unit : settings.interstitial_unit);
}

void AdsHelper::Answer(bool earned) {
  if (!std::exchange(RewardedIsActive, false)) return;
  RestCD();
  // Moved out before it is called, so a callback that starts another rewarded advert keeps the new
  // one's callback.
  const Outcome callback = std::exchange(RewardedCB, {});
  engine::Guard(this, [&] { callback(earned); });
}

int& AdsHelper::RetryAttempt(AdFormat format) {
  return format == AdFormat::Rewarded ? rewardedRetryAttempt : interstitialRetryAttempt;
}

// Needs an `AdsHelper` to have been created already, since that is what sets `Instance`.
void RequestInterstitial(std::string_view placement) { AdsHelper::Instance->ShowInterstitial(std::string(placement)); }

}  // namespace game
