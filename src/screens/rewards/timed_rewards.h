#pragma once

#include <chrono>
#include "core/forms/ui_form.h"
#include "engine/graphics/sprite.h"
#include "services/clock/game_event_status.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

struct GameEventData;

/// A reward with a cooldown on the network clock. Showing and hiding it start and stop its timer, and leave its
/// object as it is.
class TimedReward : public UIForm {
 public:
  static constexpr int kAmount = 30;

  float EventTime = 0;  // Hours.
  game::GameEventStatus GameEventStatus = game::GameEventStatus::None;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> timer;

  bool TimerValid() const { return TimerId.IsRunning(); }
  int EventTimeSeconds() const;
  int TimeLeft() const { return timeLeft; }

  void StartEvent();
  void RestoreEventTimer();
  std::string GetTimeString(bool fullFormat) const { return CountdownText(GameEventStatus, timeLeft, fullFormat); }

 protected:
  enum class Look { kFree, kCoolingDown, kOffline };

  explicit TimedReward(bool counts_real_time) : counts_real_time_(counts_real_time) {}

  virtual GameEventData& Record() const = 0;
  virtual void SetLook(Look look) = 0;

  /// Starts a cooldown from the network time. False, with the offline look, when there is none.
  bool BeginCooldown();

 private:
  void ShowInternal() override;
  void HideInternal() override { TimerId.Stop(); }

  void RestoreAt(std::chrono::sys_seconds now);
  void GoOffline();
  void Finish();
  engine::Routine CountDown();

  int timeLeft = 0;
  engine::RoutineHandle TimerId;
  bool counts_real_time_;
};

/// Diamonds: free once for each cooldown, and for an advert meanwhile.
class DalyReward : public TimedReward {
 public:
  engine::Ref<engine::Object> ad, free;  // The two looks of the button that can be pressed.
  engine::Ref<engine::Object> offline;   // Its face while the clock does not answer, if it has one.
  engine::Sprite diamond;
  engine::Ref<engine::Text> diamonds;

  DalyReward() : TimedReward(/*counts_real_time=*/false) {}

  void OnButtonClick();

 private:
  void InitInternal() override;
  GameEventData& Record() const override;
  void SetLook(Look look) override;

  void SetAd(bool advert);
  void Grant();

  bool isAd = true;
};

/// Shop diamonds for an advert, followed by a cooldown.
class DalyRewardPurchase : public TimedReward {
 public:
  engine::Sprite purchaseDiamond;
  engine::Ref<engine::Object> price, offline;  // The timer with its advert mark, and the reason there is no advert.

  DalyRewardPurchase() : TimedReward(/*counts_real_time=*/true) {}

  void OnButtonClick();

 private:
  void InitInternal() override;
  GameEventData& Record() const override;
  void SetLook(Look look) override;
};

}  // namespace game
