#pragma once

#include "content/art/model.h"

/// What people have left standing about. Each stands on its origin with its front toward +x.
namespace content::props {

Model Barn();
Model Well();
Model Haystack();
Model Barrels();
Model Crates();
Model Woodpile();
Model Cart();
Model Pumpkins();
Model LampPost();
Model Signpost();
Model WaterTower();
Model Wagon();
Model OreHeap();

/// Pit props across a tunnel along z, with lamps.
Model TimberFrame(float width);

/// The mill without its sails, which turn about x at `kSailHub`.
inline constexpr Vec3 kSailHub{2.6F, 7.6F, 0};
Model Windmill();
Model WindmillSails();

}  // namespace content::props
