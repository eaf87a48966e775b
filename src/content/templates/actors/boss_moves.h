#pragma once

#include "engine/animation/repertoire.h"

namespace content {

/// Every skill winds up in plain sight, lands on its event and ends with "FinishBit". A jump raises "Crouch" as it
/// begins and grows the object "threat" until it lands. A gunner keeps his right arm level throughout.
engine::SharedRepertoire BossMoves(bool gunner);

}  // namespace content
