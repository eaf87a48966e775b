#pragma once

#include <chrono>

namespace game {

struct GameEventData;

/// Marks the cooldown as running from `now`, a network time, and saves.
void StartCooldown(GameEventData& record, std::chrono::sys_seconds now);

/// Also while its start is not known.
bool IsCooldownRunning(const GameEventData& record);

/// Marks a record that could not be read: its cooldown runs whole from the next reading of the clock, since a reward
/// that it froze must not come free by damage.
void ForgetCooldownStart(GameEventData& record);

/// Zero or less once a cooldown of that many seconds is over. A reading before the start leaves the start where it
/// is, since a clock behind for once must not end a cooldown at the next right one: the time left is only held to
/// the whole cooldown. A start that is not known begins at `now`, and is saved.
int CooldownLeft(GameEventData& record, int seconds, std::chrono::sys_seconds now);

}  // namespace game
