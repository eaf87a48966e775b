#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace game {

struct GameEventData;

/// Asks a daytime-protocol server for the time, in UTC. Blocks for at most a second and a half.
std::optional<std::chrono::sys_seconds> ReadNetworkTime();

/// Reads "yy-MM-dd HH:mm:ss" from the eighth character on. A reply that holds no such time is logged.
std::optional<std::chrono::sys_seconds> ParseDaytimeReply(std::string_view reply);

/// Marks the cooldown as running from `now`, and saves.
void StartCooldown(GameEventData& record, std::chrono::sys_seconds now);

bool IsCooldownRunning(const GameEventData& record);

/// Zero or less once a cooldown of that many seconds is over. A start ahead of `now`, which a clock that was wrong
/// leaves behind, is moved to `now`, so that it costs one cooldown at most; that reaches storage with the next save.
int CooldownLeft(GameEventData& record, int seconds, std::chrono::sys_seconds now);

int HoursToSeconds(float hours);

}  // namespace game
