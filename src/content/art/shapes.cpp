/*
 * Describes flat shapes as signed distance functions and paints them into sprites. Operators and
 * modifiers wrap existing functions in new ones and capture them by value, so a shape outlives its
 * operands and nothing is measured until a bitmap is filled. Painted and Glyph pass their coats to
 * PaintedAt, which paints them in order, later ones over earlier ones.
 */
#include "content/art/shapes.h"

#include <limits>

#include "content/art/palette.h"

namespace content::shapes {
namespace {

// Projects the point onto the line and clamps the result to the segment. From (0, 0) to (10, 0),
// the point (13, 4) projects to 1.3, is clamped to 1 and lies 5 away. The ends must differ, since
// the squared length is the divisor.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  return glm::distance(point, from + along * engine::Clamp01(glm::dot(point - from, along) / glm::dot(along, along)));
}

engine::Sprite PaintedAt(float zoom, Vec2 size, std::vector<Coat> coats, float border) {
  const auto paint = [zoom, coats = std::move(coats)](engine::Bitmap& bitmap) {
    const Vec2 middle = bitmap.Size() / 2.0F;
    for (const Coat& coat : coats) {
      // Pixels are divided by the zoom to reach shape units, and the distance is multiplied back,
      // so softness is measured in pixels at any zoom.
      bitmap.Fill([&](Vec2 pixel) { return coat.shape.distance((pixel - middle) / zoom) * zoom; }, coat.color,
                  coat.softness);
    }
  };
  return {static_cast<int>(size.x), static_cast<int>(size.y), paint, border};
}

}  // namespace

Shape Shape::Grown(float by) const {
  return {[inner = distance, by](Vec2 point) { return inner(point) - by; }};
}

Shape Shape::Moved(Vec2 by) const {
  // Shifts the sampled point backward, which moves the shape forward. Turned uses the same
  // inversion.
  return {[inner = distance, by](Vec2 point) { return inner(point - by); }};
}

Shape Shape::Turned(float degrees) const {
  const float cosine = std::cos(engine::Radians(degrees));
  const float sine = std::sin(engine::Radians(degrees));
  // glm fills matrices by column, so this one turns the point clockwise. At 90 degrees, (0, 1)
  // reads the old shape at (1, 0).
  return {
      [inner = distance, back = glm::mat2(cosine, -sine, sine, cosine)](Vec2 point) { return inner(back * point); }};
}

Shape Shape::Around(int count) const {
  Shape all = *this;
  for (int i = 1; i < count; ++i) all = all + Turned(360.0F * static_cast<float>(i) / static_cast<float>(count));
  return all;
}

Shape Shape::Edge(float width) const {
  return {[inner = distance, width](Vec2 point) { return std::abs(inner(point)) - width / 2; }};
}

Shape operator+(const Shape& a, const Shape& b) {
  return {[a, b](Vec2 point) { return std::min(a.distance(point), b.distance(point)); }};
}

Shape operator-(const Shape& a, const Shape& b) {
  // Negating b swaps its inside and outside, so the maximum is negative only within a and outside
  // b.
  return {[a, b](Vec2 point) { return std::max(a.distance(point), -b.distance(point)); }};
}

Shape operator&(const Shape& a, const Shape& b) {
  return {[a, b](Vec2 point) { return std::max(a.distance(point), b.distance(point)); }};
}

Shape Circle(Vec2 center, float radius) {
  return {[center, radius](Vec2 point) { return glm::distance(point, center) - radius; }};
}

Shape Box(Vec2 center, Vec2 size, float corner) {
  return {[center, size, corner](Vec2 point) {
    // Measures from a box shrunk by the corner radius, which is subtracted again at the end. For
    // size (20, 10), corner 2 and the point (13, 0), beyond is (5, -3) and the distance 5 + 0 - 2
    // = 3.
    const Vec2 beyond = glm::abs(point - center) - size / 2.0F + corner;
    return glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F) - corner;
  }};
}

Shape Stroke(const std::vector<Vec2>& points, float width) {
  return {[points, width](Vec2 point) {
    // With fewer than two points this stays at the maximum, so the stroke covers nothing.
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < points.size(); ++i) {
      nearest = std::min(nearest, DistanceToSegment(point, points[i - 1], points[i]));
    }
    return nearest - width / 2;
  }};
}

Shape Polygon(const std::vector<Vec2>& corners) {
  return {[corners](Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // Starting from the last corner closes the outline. The list must not be empty.
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
      nearest = std::min(nearest, DistanceToSegment(point, from, to));
      const bool level = (from.y > point.y) != (to.y > point.y);
      // Flips for each edge crossed to the right of the point, and an odd count means inside. The
      // level test comes first and rules out horizontal edges, which would divide by zero.
      inside ^= level && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
      from = to;
    }
    return inside ? -nearest : nearest;
  }};
}

engine::Sprite Painted(Vec2 size, std::vector<Coat> coats, float border) {
  return PaintedAt(1, size, std::move(coats), border);
}

engine::Sprite Glyph(std::vector<Coat> coats) {
  constexpr float kZoom = 1.6F;
  constexpr float kOutline = 6;
  Shape whole = coats.front().shape;
  for (std::size_t i = 1; i < coats.size(); ++i) whole = whole + coats[i].shape;
  // The outline goes in front of the list to be painted beneath the rest. A symbol 50 units in
  // reach grows to at most 57, or 91.2 pixels, which fits the 96 from middle to edge.
  coats.insert(coats.begin(), {whole.Grown(kOutline).Moved({0, -1}), palette::kInk});
  return PaintedAt(kZoom, {192, 192}, std::move(coats), 0);
}

}  // namespace content::shapes
