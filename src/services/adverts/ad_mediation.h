#pragma once

#include <string>
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace game {

enum class AdFormat { Interstitial, Rewarded };
enum class ConsentState { Unknown, Applies, DoesNotApply };

/// What a mediation service reports. It never does so from inside a call made to it.
class AdListener {
 public:
  virtual void OnAdsSdkInit(ConsentState consent) = 0;
  virtual void OnLoaded(AdFormat format) = 0;
  virtual void OnLoadFailed(AdFormat format) = 0;
  virtual void OnDisplayed(AdFormat format) = 0;
  virtual void OnDisplayFailed(AdFormat format) = 0;
  virtual void OnRewardReceived() = 0;
  virtual void OnHidden(AdFormat format) = 0;

 protected:
  ~AdListener() = default;
};

/// What the game needs of an advert service.
class AdMediation : public engine::Component {
 public:
  /// The listener must live as long as the service.
  virtual void Start(const std::string& key, AdListener& listener) = 0;
  virtual void StartSecondNetwork() = 0;
  virtual void SetUserConsent(bool consented) = 0;
  virtual void SetAgeRestricted(bool restricted) = 0;

  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format) = 0;

  /// At the bottom centre.
  virtual void CreateBanner(const std::string& unit, engine::Color background) = 0;
  virtual void SetBannerShown(bool shown) = 0;
};

}  // namespace game
