#pragma once

#include "core/save/resourses_type.h"
#include "engine/scene/component.h"

namespace content {

// Each function of this folder adds one finished, wired thing below `parent`, shown and with power. What ties things
// together is left to the level: the controller's lists, the power groups, the chains and the tutorial's targets.
// Footprints are x by z at yaw 0, when the front faces +x and so the camera.

struct Site {
  engine::Vec3 position = engine::kZero;
  float yaw = 0;
  int index = 0;  // Of its saved record.
  int cost = 0;
  game::ResoursesType resource = game::ResoursesType::Board;
};

/// Where a fence or a rail runs.
struct Stretch {
  engine::Vec3 from = engine::kZero;
  engine::Vec3 to = engine::kZero;
  engine::Vec3 near_side = engine::kZero;  // Any point on the side that gets the drop point.
  int index = 0;
  int cost = 0;
  game::ResoursesType resource = game::ResoursesType::Log;
};

/// A pad is the square in which the hero stands to pay for a thing or to use it.
inline constexpr float kPadSize = 4;

/// From the middle of a building to the middle of its pad, unless its function says otherwise.
inline constexpr float kPadDistance = 6;

/// The middle of the pad of anything that has one. Unlike a drop point, it is never hidden.
engine::Object& PadOf(const engine::Component& thing);

}  // namespace content
