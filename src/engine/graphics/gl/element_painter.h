#pragma once

#include "engine/graphics/gl/font.h"
#include "engine/graphics/gl/quad_batch.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::gl {

/// What an element inherits from its ancestors.
struct ElementState {
  Mat4 projection;
  float magnification = 1;  // Pixels per unit.
  float opacity = 1;
  bool grey = false;
};

/// Turns the graphics of one element into triangles.
class ElementPainter {
 public:
  ElementPainter(QuadBatch& batch, const ElementState& state, Rect area) : batch_(batch), state_(state), area_(area) {}

  void Paint(const Image& image);
  void Paint(const Text& text, Font& font);

  /// All of a texture other than the atlas. Nothing may be waiting in the batch.
  void PaintTexture(GLuint texture, Color color);

 private:
  QuadBatch::Ink InkOf(Color color) const { return {color.WithAlpha(color.a * state_.opacity), state_.grey}; }
  QuadBatch::Corner CornerAt(Vec2 point, Vec2 uv) const { return {state_.projection * Vec4(point, 0, 1), uv}; }

  void Patch(Rect box, Rect uv, const QuadBatch::Ink& ink);
  void Sliced(const Sprite& sprite, Rect box, const QuadBatch::Ink& ink);
  void Sector(Rect box, Rect uv, float fill, const QuadBatch::Ink& ink);

  QuadBatch& batch_;
  const ElementState& state_;
  Rect area_;
};

}  // namespace engine::gl
