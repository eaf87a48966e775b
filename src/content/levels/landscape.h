#pragma once

#include <vector>

#include "content/art/model.h"
#include "content/levels/land_plan.h"

namespace content {

/// A length of the unseen wall round where he can walk. Its middle runs from one point to the other, half its
/// thickness outside the walk's outline, and it reaches a little past both so that its lengths join.
struct EdgeWall {
  static constexpr float kThickness = 1.2F;
  static constexpr float kOverlap = 0.1F;

  Vec3 from;
  Vec3 to;

  /// How far a point on the ground lies from the wall's body.
  float DistanceTo(Vec3 point) const;
};

/// The walls round where he can walk, traced over the plan.
std::vector<EdgeWall> TraceEdge(const LandPlan& plan);

/// The ground, the wilds and the unseen walls between them. It takes a while to make, so make it once and keep it.
class Landscape {
 public:
  explicit Landscape(const LandPlan& plan);

  /// `parent` must stand at the origin.
  void AddTo(Object& parent) const;

 private:
  /// A square of deep wilds. It shares its mesh with many others.
  struct Thicket {
    Mesh mesh;
    Vec3 offset;
  };

  engine::Rect bounds_;
  std::vector<Mesh> ground_;  // With its clutter.
  std::vector<Mesh> wilds_;
  std::vector<Thicket> thickets_;
  std::vector<EdgeWall> walls_;
};

}  // namespace content
