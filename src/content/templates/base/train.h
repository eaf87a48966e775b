#pragma once

#include <vector>

#include "base/travel/train.h"
#include "content/templates/base/railway.h"
#include "engine/scene/object.h"
#include "player/hero/player.h"

namespace content {

/// 4 wide and 14 long, centred on the first point of a curve through `route`, whose last point is the stop in the
/// second world. The pad is 5 to that side at both stops. The route's rails are the level's to lay.
game::Train& AddTrain(engine::Object& parent, game::Player& hero, const std::vector<engine::Vec3>& route,
                      Side platform);

}  // namespace content
