#pragma once

#include "base/gates/gate.h"
#include "base/gates/gate_pieces.h"
#include "engine/math/geometry.h"
#include "engine/scene/object.h"

namespace content {

struct Site;

/// A barricade `width` long that runs along z, 3 thick, with the drop point 4.5 in front. It always takes dynamite.
/// `fog` is in the parent's x and z; an empty one makes none. The gate and its fog are under a common parent.
game::FireFance& AddGate(engine::Object& parent, const Site& site, float width, engine::Rect fog = {});
game::UndergroundDoor& AddMineDoor(engine::Object& parent, const Site& site, float width, engine::Rect fog = {});

/// A smoking crater 12 across, with its rim as the obstacle.
game::Pit& AddPit(engine::Object& parent, engine::Vec3 position);

}  // namespace content
