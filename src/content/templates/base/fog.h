#pragma once

#include "base/gates/gate_pieces.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace content {

/// A bank of cloud over `area`, in x and z, from `shade` in its folds to `light` on its tops. While it is there, the
/// signs and ghosts below `level` that lie under it are not drawn. `parent` must stand at the origin.
game::FogOfWar& AddFog(engine::Object& parent, engine::Object& level, engine::Rect area, engine::Color shade,
                       engine::Color light);

}  // namespace content
