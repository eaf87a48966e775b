#pragma once

#include <string>

namespace game {

enum class GameEventStatus { None, NoInternetConnection, TimerStarted, Finished };

/// "1:02:03" from an hour up or with `full`, "2:03" from a minute up, else "03".
std::string CountdownText(int seconds, bool full = false);

/// What a timer in that status shows.
std::string CountdownText(GameEventStatus status, int seconds, bool full);

}  // namespace game
