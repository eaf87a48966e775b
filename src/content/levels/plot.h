#pragma once

#include "content/art/model.h"

namespace content {

struct Biome;

inline constexpr float kPlotWidth = 9;

/// Covers the ground of a building and its pad with weeds, which give way to trodden earth once the building shows.
void AddPlot(Object& parent, Object& building, Vec3 pad, const Biome& biome);

}  // namespace content
