#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/sprite.h"

/// Flat shapes for painting sprites, as distances: how far a point lies outside, negative inside.
namespace content::shapes {

using engine::Vec2;

struct Shape {
  std::function<float(Vec2)> distance;

  Shape Grown(float by) const;
  Shape Moved(Vec2 by) const;

  /// Counter-clockwise about the origin.
  Shape Turned(float degrees) const;

  /// With copies evenly round the origin.
  Shape Around(int count) const;

  /// A line of that width along its edge.
  Shape Edge(float width) const;
};

Shape operator+(const Shape& a, const Shape& b);
Shape operator-(const Shape& a, const Shape& b);
Shape operator&(const Shape& a, const Shape& b);

Shape Circle(Vec2 center, float radius);
Shape Box(Vec2 center, Vec2 size, float corner = 0);
Shape Stroke(const std::vector<Vec2>& points, float width);
Shape Polygon(const std::vector<Vec2>& corners);

struct Coat {
  Shape shape;
  engine::Color color = engine::kWhite;
  float softness = 1;
};

/// Paints the coats in order, with the origin in the middle and one pixel to a unit.
engine::Sprite Painted(Vec2 size, std::vector<Coat> coats, float border = 0);

/// A symbol that reaches 50 units from the origin, with an ink outline around all its coats.
engine::Sprite Glyph(std::vector<Coat> coats);

}  // namespace content::shapes
