#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/gl/atlas.h"

namespace engine::gl {

/// Collects unlit, blended triangles and draws them in their order with as few calls as it can.
class QuadBatch {
 public:
  struct Corner {
    Vec4 position;  // Already projected.
    Vec2 uv;
  };

  struct Ink {
    Color color;
    bool grey = false;

    /// Above 0 the texture is a distance field: cut at `threshold`, and this much steeper.
    float sharpness = 0;
    float threshold = 0;
  };

  QuadBatch();

  /// Where a sprite lies in the atlas, for showing it at that many pixels for each of its own.
  Rect Locate(const Sprite& sprite, float magnification);

  /// Does the slow part of a sprite's first `Locate`. False if that was done before.
  bool Prepare(const Sprite& sprite) { return atlas_.Paint(sprite); }

  /// A point of the atlas that is plain white.
  Vec2 White() { return Locate(white_, 1).Center(); }

  /// A convex polygon.
  void Add(std::initializer_list<Corner> corners, const Ink& ink);

  // These draw what is waiting before they take effect.
  void SetDepthTest(bool test);
  void SetClip(const std::optional<Rect>& pixels);
  const std::optional<Rect>& Clip() const { return clip_; }

  /// Draws what is waiting into the bound target, from the atlas unless another texture is named.
  void Flush(GLuint texture = 0);

  int TakeCallCount() { return std::exchange(calls_, 0); }

 private:
  struct Vertex {
    Corner corner;
    Bytes color;
    Vec3 style;
  };

  Program program_;
  VertexArray layout_;
  Buffer buffer_;
  Atlas atlas_;
  Sprite white_;
  std::vector<Vertex> vertices_;
  std::optional<Rect> clip_;
  bool depth_test_ = false;
  int calls_ = 0;
};

}  // namespace engine::gl
