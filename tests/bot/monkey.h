#pragma once

#include "bot/session.h"

namespace bot {

/// Presses, drags, loses focus and closes adverts at random for that long. Throws `Stuck` if the game does not
/// then come back to running time, free input and no negative counter.
void PlayAsMonkey(Session& session, float minutes);

}  // namespace bot
