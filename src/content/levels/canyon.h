#pragma once

#include "content/levels/worlds.h"

/// What the files of the second world share. Its map is at the top of canyon.cpp.
namespace content::canyon {

inline constexpr float kPlatformEast = 54;

/// The canyon's own places, counted from a point west of its station.
constexpr Vec3 Place(float east, float north) {
  return At(east + kRailwayEast - kPlatformEast, north + kCanyonStationNorth - 8);
}

void AddScenery(Layout& layout);

}  // namespace content::canyon
