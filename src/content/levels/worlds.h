#pragma once

#include "content/levels/layout.h"

namespace content {

/// The railway runs due north along this line, from the farm's station to the canyon's.
inline constexpr float kRailwayEast = 114;
inline constexpr float kFarmStationNorth = 10;
inline constexpr float kCanyonStationNorth = 448;

/// Where the farm's wilds meet the canyon's. The train passes here while the screen is dark.
inline constexpr float kBorderNorth = 300;

void LayOutFarm(Layout& layout);
void LayOutCanyon(Layout& layout);

}  // namespace content
