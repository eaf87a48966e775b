/*
 * Answers where things lie in a plan and cuts out the part around a point, with patches reordered
 * for painting from the top down.
 */
#include "content/levels/land_plan.h"

#include <algorithm>

namespace content {

Outline& LandPlan::Lay(const Terrain& terrain) {
  // One patch per terrain, found by address. The deque keeps earlier outlines in place when
  // another is added, so references handed out stay valid.
  const auto laid = std::ranges::find(patches, &terrain, &Patch::terrain);
  return laid != patches.end() ? laid->outline : patches.emplace_back(Patch{&terrain, {}}).outline;
}

const Biome& LandPlan::BiomeAt(Vec3 point) const {
  const Biome* biome = regions.front().biome;
  for (const Region& region : regions) {
    // North is negative x, and the last region begun wins, so regions must be in order and not
    // empty.
    if (-point.x >= region.from_north) biome = region.biome;
  }
  return *biome;
}

float LandPlan::BeyondTheWalk(Vec3 point) const {
  float outside = open.Distance(point);
  for (const Patch& patch : patches) {
    // Two units into a pool counts as 2 outside.
    if (patch.terrain->tier == Terrain::Tier::kPool) outside = std::max(outside, -patch.outline.Distance(point));
  }
  return outside;
}

LandPlan LandPlan::Near(Vec3 point, float reach) const {
  LandPlan near{extent, regions, open.Near(point, reach), bare.Near(point, reach)};
  for (const Patch& patch : patches) {
    Outline outline = patch.outline.Near(point, reach);
    // Reversed here and then sorted stably, so within a tier the patch laid last comes out on top.
    if (!outline.IsEmpty()) near.patches.push_front({patch.terrain, std::move(outline)});
  }
  std::ranges::stable_sort(near.patches, std::greater(), [](const Patch& patch) { return patch.terrain->tier; });
  for (const Light& light : lights) {
    if (engine::Distance(light.at, point) < reach + light.reach) near.lights.push_back(light);
  }
  return near;
}

}  // namespace content
