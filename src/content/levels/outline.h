#pragma once

#include <vector>

#include "engine/math/geometry.h"

namespace content {

/// A point of the ground as the player sees it: east is to the right of the screen and north is up.
constexpr engine::Vec3 At(float east, float north) { return {-north, 0, east}; }

/// The ground between two opposite corners, in x and z.
inline engine::Rect Between(engine::Vec3 one, engine::Vec3 other) {
  const engine::Vec2 a{one.x, one.z};
  const engine::Vec2 b{other.x, other.z};
  return {glm::min(a, b), glm::max(a, b)};
}

/// The yaws that turn a building's front that way.
inline constexpr float kFacingSouth = 0;
inline constexpr float kFacingWest = 90;
inline constexpr float kFacingNorth = 180;
inline constexpr float kFacingEast = -90;

/// A shape on the ground, made of rooms and lanes that may overlap.
class Outline {
 public:
  /// A rectangle between two opposite corners, rounded off by `rounding`.
  Outline& Room(engine::Vec3 one, engine::Vec3 other, float rounding);
  Outline& Lane(const std::vector<engine::Vec3>& points, float width);
  Outline& Disc(engine::Vec3 center, float radius) { return Lane({center, center}, 2 * radius); }

  bool IsEmpty() const { return parts_.empty(); }

  /// How far a point lies outside; negative inside.
  float Distance(engine::Vec3 point) const;

  engine::Rect Bounds() const;

  /// Only the rooms and lanes that come within `reach` of a point, which makes `Distance` cheap around it.
  Outline Near(engine::Vec3 point, float reach) const;

 private:
  /// All that lies within `radius` of a rectangle or a line from `from` to `to`.
  struct Part {
    engine::Vec2 from;
    engine::Vec2 to;
    float radius;
    bool rectangle;

    float Distance(engine::Vec2 point) const;
  };

  std::vector<Part> parts_;
};

}  // namespace content
