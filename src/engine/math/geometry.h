#pragma once

#include <optional>

#include "engine/math/math.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  // Of unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + offset = 0.
struct Plane {
  Vec3 normal = kUp;
  float offset = 0;

  float SignedDistance(Vec3 point) const { return glm::dot(normal, point) + offset; }

  /// How far along the ray it meets the plane, from either side; nothing if it runs parallel or away.
  std::optional<float> Cast(const Ray& ray) const {
    const float approach = glm::dot(normal, ray.direction);
    if (std::abs(approach) < 1e-6F) return std::nullopt;
    const float distance = -SignedDistance(ray.origin) / approach;
    return distance > 0 ? std::optional(distance) : std::nullopt;
  }
};

/// Whether the segment from `from` to `to` passes through the inside of the box: touching its faces is not enough.
bool SegmentCrossesBox(Vec3 from, Vec3 to, Vec3 min, Vec3 max);

struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5F; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
};

}  // namespace engine
