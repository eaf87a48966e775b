#pragma once

#include <vector>

#include "content/art/model.h"
#include "content/levels/terrains.h"

namespace content {

/// What a landscape is like wherever its plan says nothing else. A model that is listed twice comes twice as often.
struct Biome {
  Color ground;
  Color ground_patch;
  Color wild_ground;

  /// Comes and goes over the open ground.
  const Terrain& drifts;
  const Terrain& road;

  /// Fills the wilds, about `spacing` apart, and begins with the widest. `low` lines their edge and stands in wherever
  /// the view must stay free.
  std::vector<Model> tall;
  float spacing = 5;
  std::vector<Model> low;

  /// Has fewer faces, and takes the place of `tall` far from anyone.
  std::vector<Model> distant = tall;

  /// Strewn over open ground: singly, and in clumps of one kind.
  std::vector<Model> clutter;
  std::vector<Model> clumps;

  /// Grows knee-high where a building will one day stand.
  std::vector<Model> weeds = clutter;
};

namespace biomes {

const Biome& Woodland();
const Biome& Canyon();

// The mine, from its hall to its last cave.
const Biome& Bedrock();
const Biome& GoldSeam();
const Biome& Grotto();
const Biome& Geode();
const Biome& Furnace();

}  // namespace biomes
}  // namespace content
