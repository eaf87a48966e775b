#pragma once

#include "core/game/game_element.h"
#include "engine/math/math.h"
#include "engine/scene/event.h"
#include "services/clock/cooldown.h"
#include "services/clock/game_event_status.h"
#include "services/clock/network_clock.h"

namespace game {

/// A saved countdown of some hours, measured on the network clock and ticking in game time.
class GameEvent : public GameElement {
 public:
  float EventTime = 0;  // Hours.
  game::GameEventStatus GameEventStatus = game::GameEventStatus::None;
  engine::Event<> OnFinishEvent;
  engine::Event<int> OnTimerUpdate;

  static std::optional<std::chrono::sys_seconds> GetDateTime() { return ReadNetworkTime(); }
  static std::optional<std::chrono::sys_seconds> OfflineDateTime() { return std::nullopt; }
  static bool CheckInternetConnected() { return GetDateTime().has_value(); }

  int EventTimeSeconds() const { return engine::HoursToSeconds(EventTime); }
  int TimeLeft() const { return timeLeft; }
  bool TimerValid() const { return TimerId.IsRunning(); }
  std::string GetTimeString(bool fullFormat) const { return CountdownText(GameEventStatus, timeLeft, fullFormat); }

  void Init() override;
  void StartEvent();
  void RestoreEventTimer();
  void TryReconnect();
  void CancelEvent();

  /// Closes a period that has run out, and begins the next.
  void FinishEvent();

 private:
  void StartOrRestore();
  void RestoreAt(std::chrono::sys_seconds now);
  engine::Routine CountDown();

  int timeLeft = 0;
  engine::RoutineHandle TimerId;
};

}  // namespace game
