#pragma once

#include <vector>

#include "content/art/model.h"

namespace content {

/// The colours of a landscape and what is strewn over it. A model that is listed twice comes twice as often.
struct Biome {
  Color ground;
  Color ground_patch;
  Color wild_ground;
  Color path;
  Color pool;
  bool pool_glows = false;

  /// Fills the wilds, about `spacing` apart; `low` lines their edge and stands in wherever the view must stay free.
  std::vector<Model> tall;
  float spacing = 5;
  std::vector<Model> low;

  /// Strewn over open ground.
  std::vector<Model> clutter;

  /// Grows knee-high where a building will one day stand.
  std::vector<Model> weeds;
};

Biome Woodland();
Biome Canyon();
Biome Cavern();

}  // namespace content
