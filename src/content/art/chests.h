#pragma once

#include "content/art/model.h"

/// Treasure chests, 2 wide, standing on their origin with the lock toward +z.
namespace content::chests {

/// Grey, blue, purple, golden and red.
inline constexpr int kKindCount = 5;

/// Where the lid turns on the tub.
inline constexpr Vec3 kHinge{0, 0.85F, -0.65F};

Model Tub(int kind);

/// About its hinge.
Model Lid(int kind);

Model Closed(int kind);

}  // namespace content::chests
