#pragma once

#include "engine/animation/clip.h"

/// Clips for the upper half of a figure with a gun, to lay over whatever its legs do.
namespace content::moves {

/// One shot to a pass, with the event "FinishHit".
engine::Clip Shoot(float seconds, bool two_handed);

engine::Clip Carry(bool two_handed);

}  // namespace content::moves
