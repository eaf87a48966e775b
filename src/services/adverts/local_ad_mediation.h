#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>
#include "engine/scene/event.h"
#include "services/adverts/ad_mediation.h"

namespace engine {
class Button;
class Image;
class Text;
class UiRect;
}  // namespace engine

namespace game {

/// Shows the game's own card and banner in place of an advert service, on real time. The reward is handed over when
/// the card is closed, so that play never runs behind it; the advert holds game time meanwhile.
///
/// An interstitial comes by itself, so a finger that is down in its first moments was meant for the game: the card
/// lets it through and gives way at once.
class LocalAdMediation : public AdMediation {
 public:
  static constexpr float kInterstitialSeconds = 2;  // Until it can be closed.
  static constexpr float kRewardSeconds = 5;
  static constexpr float kLongestFrame = 0.2F;
  static constexpr float kGivesWaySeconds = 0.5F;

  engine::Ref<engine::Object> card;
  engine::Ref<engine::UiRect> screen;  // Keeps the pointer from the game while the card is up.
  engine::Ref<engine::Button> close_button;
  engine::Ref<engine::Text> status;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::Image> banner;
  engine::Event<bool> OnBannerShown;

  // To try out the game's side of a failure.
  bool fails_to_load = false;
  bool fails_to_display = false;

  std::optional<AdFormat> Showing() const { return showing_; }
  bool HasRunOut() const { return showing_ && SecondsLeft() <= 0; }

  /// Forgets what is loaded.
  void Expire() { stock_ = {}; }

  void Start(const std::string& key, AdListener& listener) override;
  void StartSecondNetwork() override {}
  void SetUserConsent(bool /*consented*/) override {}
  void SetAgeRestricted(bool /*restricted*/) override {}
  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format) const override;
  void Show(AdFormat format) override;
  void CreateBanner(const std::string& unit, engine::Color background) override;
  void SetBannerShown(bool shown) override;

 private:
  enum class Stock { kEmpty, kLoading, kLoaded };

  void WhenCreated() override;
  void EachFrame() override;

  void Close();
  void ShowProgress() const;
  float Duration() const { return showing_ == AdFormat::Rewarded ? kRewardSeconds : kInterstitialSeconds; }
  float SecondsLeft() const { return Duration() - shown_seconds_; }

  AdListener* listener_ = nullptr;
  std::vector<std::function<void()>> answers_;  // For the next frame.
  std::array<Stock, 2> stock_{};                // By format.
  std::optional<AdFormat> showing_;
  float shown_seconds_ = 0;
  bool counting_ = false;  // From the first frame after the card went up.
};

}  // namespace game
