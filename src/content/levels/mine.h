#pragma once

#include "content/levels/layout.h"
#include "content/levels/levels.h"

/// What the files of the mine share.
namespace content::mine {

inline constexpr int kStages = kNestsBehindDoor.size();
inline constexpr float kStageLength = 66;
inline constexpr float kTunnelWidth = 15;
inline constexpr float kRailEast = 4;

constexpr float DoorNorth(int stage) { return 32 + kStageLength * static_cast<float>(stage); }

/// A place in a cave, counted from its door. Every other cave is mirrored.
constexpr Vec3 InCave(int stage, float east, float north) {
  return At(stage % 2 == 0 ? east : -east, DoorNorth(stage) + north);
}

void AddScenery(Layout& layout);

}  // namespace content::mine
