#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "services/adverts/ad_mediation.h"

namespace game {

/// Shows adverts behind their gates and cooldowns, and reports them to analytics. Game time is held from the show to
/// the close, so that nothing of the game moves behind an advert, whatever a screen does with the time scale.
class AdsHelper : public engine::Component, private AdListener {
 public:
  using Outcome = std::function<void(bool earned)>;

  static inline engine::Ref<AdsHelper> Instance;

  engine::Ref<AdMediation> mediation;
  float interstitialInterval = 60;
  float rewardedInterval = 180;
  engine::Event<> OnInitComplited;

  void Init();

  /// A request: it is refused before level 10, in a wave, within the cooldown and once adverts are removed. No advert
  /// breaks into play: one waits for 5 s of calm, with no finger down and the hero neither on the move, walking or
  /// carried, nor near an enemy. If the calm comes within 10 s it shows then; otherwise its break is past.
  void ShowInterstitial(std::string placement);

  /// What a tap on a way on (a wave, a trip) asks for. An interstitial that waits for its calm takes this break once
  /// its cooldown has passed, and the action follows once the advert is closed; otherwise it is done at once.
  /// Nothing is done if `asker` is gone by then.
  void AfterBreak(engine::Component& asker, std::function<void()> action);

  /// Both start a load when none is ready; the first also reports the placement.
  bool IsRewardedReady(std::string placement);
  bool CheckRewardedReadySilent();

  /// Calls back exactly once, unless no advert is ready.
  void ShowRewarded(Outcome callback);

  /// The whole exchange: false when no advert is ready. Otherwise `outcome` is called with game time running again,
  /// if `asker` still exists, and an advert that was given up is loaded anew.
  bool OfferRewarded(std::string placement, engine::Component& asker, Outcome outcome);

  bool CanShowRewarded() const;
  void RestCD();
  void LoadInterstitial();
  void LoadRewardedAd();
  void DisableAds();
  void LoadBaner();
  void ShowBanner();
  void HideBanner();
  void DisplayGDPR() {}
  void OnConsentFormClosed();

  /// Calls back with whether a HEAD request was answered with 200 within `timeout` seconds.
  engine::Routine CheckInternetConnection(std::function<void(bool)> callback, int timeout, std::string echoServer);

 private:
  using Time = std::chrono::system_clock::time_point;

  void WhenCreated() override;
  void EachFrame() override;

  void OnAdsSdkInit(ConsentState consent) override;
  void OnLoaded(AdFormat format) override;
  void OnLoadFailed(AdFormat format) override;
  void OnDisplayed(AdFormat format) override;
  void OnDisplayFailed(AdFormat format) override;
  void OnRewardReceived() override;
  void OnHidden(AdFormat format) override;

  void SetUpAdverts();
  void CompleteInit();
  void Load(AdFormat format);
  void Answer(bool earned);
  int& RetryAttempt(AdFormat format);

  Time interstitialTimer;
  Time rewardedTimer;
  ConsentState InitState = ConsentState::Unknown;
  bool Initialized = false;
  bool Inited = false;
  bool first = false;
  bool showAds = true;
  std::string place;
  struct Deferred {
    std::string placement;
    double until = 0;  // Real time.
  };
  bool IsCalm() const;
  bool ShowsNow();
  void FollowUp();

  std::optional<Deferred> placeWhenCalm;
  double lastUnrest = -1e9;  // Real time at which a finger was last down, or the hero moved or met an enemy.
  std::optional<engine::Vec3> heroWasAt;
  std::function<void()> afterAdvert;
  std::string RewardedPlacement;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  bool RewardedIsActive = false;
  Outcome RewardedCB;
};

/// Through the single instance.
void RequestInterstitial(std::string_view placement);

}  // namespace game
