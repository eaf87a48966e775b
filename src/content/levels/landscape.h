#pragma once

#include <vector>

#include "content/art/model.h"
#include "content/levels/outline.h"

namespace content {

struct Biome;

struct LandPlan {
  /// Where anyone can walk, but for the pools. All round it are the wilds.
  Outline open;
  Outline pools;
  Outline paths;

  /// Nothing is strewn here, in the open or in the wilds.
  Outline bare;
};

/// The ground, the wilds and the unseen walls between them. It takes a while to make, so make it once and keep it.
class Landscape {
 public:
  Landscape(const LandPlan& plan, const Biome& biome);

  /// `parent` must stand at the origin.
  void AddTo(Object& parent) const;

 private:
  struct Wall {
    Vec3 from;
    Vec3 to;
  };

  void TraceWalls(const LandPlan& plan);

  engine::Rect bounds_;
  std::vector<Mesh> ground_;  // With its clutter.
  std::vector<Mesh> wilds_;
  std::vector<Wall> walls_;
};

}  // namespace content
