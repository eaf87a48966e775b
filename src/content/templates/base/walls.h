#pragma once

#include "base/buildings/fance.h"
#include "base/doors/door.h"
#include "engine/scene/object.h"

namespace content {

struct Site;
struct Stretch;

/// From the middle of a door to where the fences on either side should end.
inline constexpr float kDoorHalfWidth = 4.2F;

/// 1 thick, with the drop point 3.5 from its middle. It hides itself unless `dontHide` is set or a chain reveals it.
game::Fance& AddFence(engine::Object& parent, const Stretch& stretch);

/// A fence that stands from the start.
engine::Object& AddPalisade(engine::Object& parent, engine::Vec3 from, engine::Vec3 to);

/// A passage 7 wide in a wall that runs along z. The inside is toward +x, where the drop point, and later the fixing
/// spot, lie 4.5 from it. A melee blow takes 1 of `board_hp`.
game::Door& AddDoor(engine::Object& parent, const Site& site, int fix_cost = 10, float board_hp = 12);

}  // namespace content
