#pragma once

#include <vector>

#include "base/travel/train_track.h"
#include "base/travel/trolley.h"
#include "engine/scene/object.h"
#include "player/hero/player.h"

namespace content {

struct Stretch;

enum class Line { kSurface, kMine };

/// 4 wide and no obstacle, with the drop point 4.5 from its middle. It hides itself unless `dontHide` is set or a chain
/// reveals it. A rail of the mine has a stop for the trolley at `from`, until it is built.
game::TrainTrack& AddRail(engine::Object& parent, const Stretch& stretch, Line line);

/// Rails that lie from the start.
engine::Object& AddLaidRail(engine::Object& parent, engine::Vec3 from, engine::Vec3 to, Line line);

/// Seen in the direction of travel.
enum class Side { kLeft = -1, kRight = 1 };

/// 3 wide and 4 long, at the first point of `route`. The hero gets on and off 3.5 to that side. No stop may
/// be within 3 of the start.
game::Trolley& AddTrolley(engine::Object& parent, game::Player& hero, const std::vector<engine::Vec3>& route,
                          Side platform);

/// A buffer that ends a trolley's ride 2.5 short of it.
game::StopTrolley& AddTrolleyStop(engine::Object& parent, engine::Vec3 position, float yaw);

}  // namespace content
