#pragma once

#include "content/art/model.h"

/// What people leave standing about in any place. Each stands on its origin with its front toward +x.
namespace content::props {

Model Well();
Model Barrels();
Model Crates();
Model Woodpile();
Model LampPost();
Model Signpost();
Model WaterTower();
Model Bench();
Model Tent();
Model FireRing();
Model FallenLog();

/// Spans a road on two poles, this far apart along z.
inline constexpr float kBuntingSpan = 8.4F;
inline constexpr float kBuntingPoleRadius = 0.17F;
Model Bunting();

// Sections that join up along z.
Model RailFence();
Model PicketFence();
Model StoneWall();
Model Hedge();
Model SteppingStones();

/// Hangs from its origin.
Model Lantern();

/// An axle along x, 2.9 long.
void AddWheels(Model& model, float z, float radius);

}  // namespace content::props
