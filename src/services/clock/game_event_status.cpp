/*
 * Turns a count of seconds into a countdown label, and picks by status whether a timer shows that
 * label, a fixed text or nothing.
 */
#include "services/clock/game_event_status.h"

#include <fmt/core.h>

namespace game {

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;

}  // namespace

std::string CountdownText(int seconds, bool full) {
  // 3723 gives "1:02:03", and 59 with `full` gives "0:00:59". Hours are not wrapped into days, so
  // 90000 reads "25:00:00".
  if (full || seconds >= kHour)
    return fmt::format("{}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
  if (seconds >= kMinute) return fmt::format("{}:{:02}", seconds / kMinute, seconds % kMinute);
  return fmt::format("{:02}", seconds);
}

std::string CountdownText(GameEventStatus status, int seconds, bool full) {
  switch (status) {
    case GameEventStatus::NoInternetConnection:
      return "No Internet Connection";
    case GameEventStatus::TimerStarted:
      return CountdownText(seconds, full);
    case GameEventStatus::Finished:
      return CountdownText(0, /*full=*/true);
    case GameEventStatus::None:
      break;
  }
  return "";
}

}  // namespace game
