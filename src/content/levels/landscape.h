#pragma once

#include <vector>

#include "content/art/model.h"
#include "content/levels/land_plan.h"

namespace content {

/// The ground, the wilds and the unseen walls between them. It takes a while to make, so make it once and keep it.
class Landscape {
 public:
  explicit Landscape(const LandPlan& plan);

  /// `parent` must stand at the origin.
  void AddTo(Object& parent) const;

 private:
  struct Wall {
    Vec3 from;
    Vec3 to;
  };

  /// A square of deep wilds. It shares its mesh with many others.
  struct Thicket {
    Mesh mesh;
    Vec3 offset;
  };

  void TraceWalls(const LandPlan& plan);

  engine::Rect bounds_;
  std::vector<Mesh> ground_;  // With its clutter.
  std::vector<Mesh> wilds_;
  std::vector<Thicket> thickets_;
  std::vector<Wall> walls_;
};

}  // namespace content
