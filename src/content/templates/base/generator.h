#pragma once

#include "base/power/transformator.h"
#include "engine/scene/object.h"

namespace content {

struct Site;

/// 5 by 6. It always takes gears. Its repair, paid on the same pad, takes `repair_cost` boards.
game::Transformator& AddGenerator(engine::Object& parent, const Site& site, int repair_cost = 30, int hp = 60);

}  // namespace content
