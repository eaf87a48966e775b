/*
 * Stands in for an advert service: Load and Show change the stock of a format and queue an answer,
 * and EachFrame hands the queued answers to the listener in a later step, never within the call
 * itself. While a card is up, EachFrame also counts its seconds and redraws it, until Close takes
 * it down and tells the listener directly. Start has to come first, since it sets the listener
 * that every answer goes through.
 */
#include "services/adverts/local_ad_mediation.h"

#include <fmt/core.h>

#include "engine/platform/pointer.h"
#include "engine/scene/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace game {

void LocalAdMediation::Start(const std::string& /*key*/, AdListener& listener) {
  listener_ = &listener;
  answers_.emplace_back([this] { listener_->OnAdsSdkInit(ConsentState::DoesNotApply); });
}

void LocalAdMediation::Load(AdFormat format, const std::string& /*unit*/) {
  Stock& stock = stock_[static_cast<int>(format)];
  if (stock != Stock::kEmpty) return;
  stock = Stock::kLoading;
  answers_.emplace_back([this, format, &stock] {
    // The stock is settled before the listener hears of it, so a listener that loads again from
    // within OnLoadFailed finds the slot empty and is not turned away.
    stock = fails_to_load ? Stock::kEmpty : Stock::kLoaded;
    if (fails_to_load) {
      listener_->OnLoadFailed(format);
    } else {
      listener_->OnLoaded(format);
    }
  });
}

bool LocalAdMediation::IsReady(AdFormat format) const {
  return !showing_ && stock_[static_cast<int>(format)] == Stock::kLoaded;
}

void LocalAdMediation::Show(AdFormat format) {
  const bool displays = IsReady(format) && !fails_to_display;
  // The stock is spent even when the display fails, so another Load is needed before the next
  // Show.
  stock_[static_cast<int>(format)] = Stock::kEmpty;
  if (!displays) {
    answers_.emplace_back([this, format] { listener_->OnDisplayFailed(format); });
    return;
  }
  showing_ = format;
  shown_seconds_ = 0;
  counting_ = false;
  screen->blocks_pointer = format == AdFormat::Rewarded;
  card->SetActive(true);
  ShowProgress();
  answers_.emplace_back([this, format] { listener_->OnDisplayed(format); });
}

void LocalAdMediation::CreateBanner(const std::string& /*unit*/, engine::Color background) {
  banner->color = background;
}

void LocalAdMediation::SetBannerShown(bool shown) {
  banner->SetActive(shown);
  OnBannerShown.Raise(shown);
}

void LocalAdMediation::WhenCreated() { close_button->OnClick.Add(this, &LocalAdMediation::Close); }

void LocalAdMediation::EachFrame() {
  // The batch is taken out first: an answer that a listener queues meanwhile waits for the next
  // frame and does not disturb this loop.
  for (const auto& answer : std::exchange(answers_, {})) engine::Guard(this, answer);
  if (!showing_) return;
  // It counts the time that it was seen for: a frame that took long, as the one that put the card up may, counts as
  // one frame at most.
  if (std::exchange(counting_, true)) shown_seconds_ += std::min(engine::Clock::RealDelta(), kLongestFrame);
  if (showing_ == AdFormat::Interstitial && !screen->blocks_pointer) {
    if (engine::Pointer::IsDown()) {
      Close();
      return;
    }
    screen->blocks_pointer = shown_seconds_ >= kGivesWaySeconds;
  }
  ShowProgress();
}

void LocalAdMediation::Close() {
  if (!showing_) return;
  // Both values are read before `showing_` is cleared, since HasRunOut is false without it. It is
  // cleared before the listener is called, so the listener finds no card up.
  const bool earned = showing_ == AdFormat::Rewarded && HasRunOut();
  const AdFormat format = *std::exchange(showing_, std::nullopt);
  card->SetActive(false);
  if (earned) listener_->OnRewardReceived();
  listener_->OnHidden(format);
}

void LocalAdMediation::ShowProgress() const {
  const bool rewarded = showing_ == AdFormat::Rewarded;
  close_button->SetActive(rewarded || HasRunOut());
  progress->fill = shown_seconds_ / Duration();
  if (HasRunOut()) {
    status->text = rewarded ? "Reward earned!" : "Thanks for watching!";
  } else {
    // Rounded up, so 1.2 s left reads as 2 and no 0 appears before the time has run out.
    status->text = fmt::format("{} in {}", rewarded ? "Reward" : "Close", std::ceil(SecondsLeft()));
  }
}

}  // namespace game
