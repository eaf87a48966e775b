#pragma once

#include <deque>
#include <vector>

#include "content/levels/biomes.h"
#include "content/levels/outline.h"
#include "content/levels/terrains.h"

namespace content {

/// The drawing that a landscape is made from.
struct LandPlan {
  struct Patch {
    const Terrain* terrain;
    Outline outline;
  };

  /// Colours the ground and the wilds around it, and nothing that moves.
  struct Light {
    Vec3 at;
    Color color;
    float reach;
  };

  struct Region {
    float from_north;
    const Biome* biome;
  };

  /// The wilds end here, out of any camera's sight.
  engine::Rect extent;

  /// From south to north. The first also holds for all that lies south of it.
  std::vector<Region> regions;

  /// Where anyone can walk, but for the pools. All round it are the wilds.
  Outline open;

  /// Nothing grows here, in the open or in the wilds.
  Outline bare;

  std::deque<Patch> patches;
  std::vector<Light> lights;

  /// Where that terrain lies, to be drawn on.
  Outline& Lay(const Terrain& terrain);

  const Biome& BiomeAt(Vec3 point) const;

  /// How far a point lies outside where he can walk, the open without its pools: the land's edge stands there.
  float BeyondTheWalk(Vec3 point) const;

  /// What matters within `reach` of a point, with the topmost patch first.
  LandPlan Near(Vec3 point, float reach) const;
};

}  // namespace content
