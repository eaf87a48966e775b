#pragma once

#include <vector>

#include "content/art/model.h"

namespace content {

/// Models that are strewn on a grid. One that is listed twice comes twice as often.
struct Growth {
  std::vector<Model> models;
  float spacing = 2;
  float share = 1;       // Of the grid's points that get one.
  bool in_rows = false;  // Not nudged, turned or scaled.
};

/// A kind of ground. All that grows on it can be walked through.
struct Terrain {
  /// A later tier lies on top of an earlier one. Nobody can enter a pool.
  enum class Tier { kGround, kField, kRoad, kPaving, kPool };

  Tier tier = Tier::kGround;
  Color color;
  Color rim = color;
  float rim_width = 0.5F;
  float wobble = 0.5F;  // How far its edge strays from its outline.
  bool glows = false;

  Growth litter;  // Flat, so it may lie under pads and props.
  Growth cover;
  Growth fringe;  // Along the rim.
};

namespace terrains {

// The farm.
const Terrain& Road();
const Terrain& Cobbles();
const Terrain& Gravel();
const Terrain& LongGrass();
const Terrain& Poppies();
const Terrain& Clover();
const Terrain& Straw();
const Terrain& FlowerBed();
const Terrain& Wheat();
const Terrain& Cabbages();
const Terrain& Pumpkins();
const Terrain& Lavender();
const Terrain& Sunflowers();
const Terrain& Scrap();
const Terrain& Pond();

/// The dead ground that enemies come from.
const Terrain& Blight();

// The canyon.
const Terrain& Trail();
const Terrain& Sandstone();
const Terrain& Boardwalk();
const Terrain& DryGrass();
const Terrain& FallenLeaves();
const Terrain& CrackedClay();
const Terrain& QuarryFloor();
const Terrain& Spring();

// The mine.
const Terrain& Gangway();
const Terrain& Spoil();
const Terrain& Moss();
const Terrain& Frost();
const Terrain& Cinders();
const Terrain& Sump();
const Terrain& GlowingWater();
const Terrain& Lava();

}  // namespace terrains
}  // namespace content
