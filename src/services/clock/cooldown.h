#pragma once

#include <chrono>

namespace game {

struct GameEventData;

/// Marks the cooldown as running from `now`, a network time, and saves.
void StartCooldown(GameEventData& record, std::chrono::sys_seconds now);

bool IsCooldownRunning(const GameEventData& record);

/// Zero or less once a cooldown of that many seconds is over. A start ahead of `now`, which a clock that was wrong
/// leaves behind, is moved to `now`, so that it costs one cooldown at most; that reaches storage with the next save.
int CooldownLeft(GameEventData& record, int seconds, std::chrono::sys_seconds now);

}  // namespace game
