#pragma once

#include "base/travel/elevator.h"
#include "engine/scene/object.h"
#include "player/hero/player.h"

namespace content {

struct Site;

// Both are 6 by 7 with the pad in front, and use only the site's position and yaw.

game::Elevator& AddElevator(engine::Object& parent, game::Player& hero, const Site& site);
game::Lift& AddLift(engine::Object& parent, const Site& site);

}  // namespace content
