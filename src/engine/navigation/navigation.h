#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// On a level's root: agents walk on the boxes of the `ground` layers below it, around its other fixed solids. The
/// mesh is baked on first use and follows solids that appear, move or go. One area is in use at a time, the latest.
class NavigationArea final : public Component {
 public:
  explicit NavigationArea(LayerMask ground_layers) : ground(ground_layers) {}

  LayerMask ground;

 private:
  void WhenCreated() override;
  void WhenDestroyed() override;
};

struct Path {
  /// From the start to the end, both included. Empty when there is no ground near either.
  std::vector<Vec3> corners;

  /// Whether it reaches the walkable point nearest the target. If not, it ends as near as it can.
  bool complete = false;

  float Length() const;
};

struct Triangulation {
  std::vector<Vec3> vertices;
  std::vector<int> indices;
};

/// Queries over the navigation mesh. Without an area they find nothing.
class Navigation {
 public:
  /// The mesh keeps about this far from solids and from the ground's edge: a little more than half the widest walker's
  /// width, so that a way along it never leads him into what it passes.
  static constexpr float kClearance = 0.95F;

  static Path FindPath(Vec3 from, Vec3 to);
  static std::optional<Vec3> NearestPoint(Vec3 point);
  static Triangulation Triangulate();
};

}  // namespace engine
