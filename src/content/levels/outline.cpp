/*
 * Keeps a ground shape as a list of rooms and lanes, each a core rectangle or line with a radius
 * round it, and measures from them. The shape is their union, so its distance is the smallest of
 * theirs.
 */
#include "content/levels/outline.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

// Also the distance from an empty outline, and the most that Distance returns.
constexpr float kFarAway = 1e4F;

Vec2 Plan(Vec3 point) { return {point.x, point.z}; }

}  // namespace

Outline& Outline::Room(Vec3 one, Vec3 other, float rounding) {
  const engine::Rect rect = Between(one, other);
  // The core is drawn in by the rounding and the radius gives it back, so the room keeps its full
  // size. The rounding may be at most half the shorter side.
  parts_.push_back({rect.min + rounding, rect.max - rounding, rounding, true});
  return *this;
}

Outline& Outline::Lane(const std::vector<Vec3>& points, float width) {
  // A single point adds nothing, which is why Disc passes its centre twice.
  for (std::size_t i = 1; i < points.size(); ++i)
    parts_.push_back({Plan(points[i - 1]), Plan(points[i]), width / 2, false});
  return *this;
}

float Outline::Distance(Vec3 point) const {
  float nearest = kFarAway;
  for (const Part& part : parts_) nearest = std::min(nearest, part.Distance(Plan(point)));
  return nearest;
}

engine::Rect Outline::Bounds() const {
  engine::Rect bounds{Vec2(kFarAway), Vec2(-kFarAway)};
  for (const Part& part : parts_) {
    bounds.min = glm::min(bounds.min, glm::min(part.from, part.to) - part.radius);
    bounds.max = glm::max(bounds.max, glm::max(part.from, part.to) + part.radius);
  }
  return bounds;
}

Outline Outline::Near(Vec3 point, float reach) const {
  Outline near;
  for (const Part& part : parts_) {
    if (part.Distance(Plan(point)) < reach) near.parts_.push_back(part);
  }
  return near;
}

float Outline::Part::Distance(Vec2 point) const {
  if (rectangle) {
    // Outside, the positive parts give the distance to the core. Inside both are negative, and the
    // larger is the nearest side.
    const Vec2 beyond = glm::max(from - point, point - to);
    return glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F) - radius;
  }
  const Vec2 line = to - from;
  // The floor under the divisor lets a disc, a line of no length, measure from its centre.
  const float along = engine::Clamp01(glm::dot(point - from, line) / std::max(glm::dot(line, line), 1e-6F));
  return glm::distance(point, from + line * along) - radius;
}

}  // namespace content
