/*
 * Runs one saved period after another. StartEvent and RestoreEventTimer each take a network
 * reading and pass it to RestoreAt, which either starts CountDown or reports the end. Without a
 * reading the status stays at NoInternetConnection until TryReconnect succeeds.
 */
#include "services/clock/game_event.h"

#include "core/save/sls.h"
#include "engine/platform/log.h"

namespace game {

namespace {

GameEventData& Record() { return SLS::Data().Game.GameEventData; }

}  // namespace

void GameEvent::Init() {
  GameElement::Init();
  GameEventStatus = GameEventStatus::None;
  StartOrRestore();
}

// The clock is read once, since each reading may hold the frame for the whole query.
void GameEvent::StartEvent() {
  const auto now = GetDateTime();
  if (!now) {
    GameEventStatus = GameEventStatus::NoInternetConnection;
    return;
  }
  StartCooldown(Record(), *now);
  RestoreAt(*now);
  engine::Log::Info("StartEvent {}", timeLeft);
}

void GameEvent::RestoreEventTimer() {
  const auto now = GetDateTime();
  if (!now) {
    GameEventStatus = GameEventStatus::NoInternetConnection;
    return;
  }
  RestoreAt(*now);
}

void GameEvent::RestoreAt(std::chrono::sys_seconds now) {
  // An earlier countdown must stop first, or two routines would both lower `timeLeft`.
  TimerId.Stop();
  // A period of 2 h that began 30 min ago leaves 7200 - 1800 = 5400 s.
  timeLeft = CooldownLeft(Record(), EventTimeSeconds(), now);
  if (timeLeft > 0) {
    TimerId = StartRoutine(CountDown());
  } else {
    GameEventStatus = GameEventStatus::Finished;
    OnFinishEvent.Raise();
  }
}

void GameEvent::TryReconnect() {
  if (GameEventStatus == GameEventStatus::NoInternetConnection) StartOrRestore();
}

void GameEvent::CancelEvent() {
  Record() = {};
  TimerId.Stop();
}

void GameEvent::FinishEvent() {
  if (GameEventStatus != GameEventStatus::Finished) return;
  // The old period is no longer marked as running, so if StartEvent gets no reading, TryReconnect
  // begins a new period instead of restoring this one.
  Record() = {.Finished = true};
  StartEvent();
}

void GameEvent::StartOrRestore() {
  if (IsCooldownRunning(Record())) {
    RestoreEventTimer();
  } else {
    StartEvent();
  }
}

engine::Routine GameEvent::CountDown() {
  GameEventStatus = GameEventStatus::TimerStarted;
  for (; timeLeft > 0; --timeLeft) {
    OnTimerUpdate.Raise(timeLeft);
    co_await engine::Seconds{1};
  }
  // Set before the event is raised, since FinishEvent does nothing in any other status.
  GameEventStatus = GameEventStatus::Finished;
  OnTimerUpdate.Raise(0);
  co_await engine::NextFrame{};
  OnFinishEvent.Raise();
}

}  // namespace game
