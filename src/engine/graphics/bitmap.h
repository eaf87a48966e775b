#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

/// Pixels in memory, with (0, 0) at the lower left. It starts clear.
class Bitmap {
 public:
  /// How many pixels a point lies outside a shape, or fewer; negative inside.
  using Shape = std::function<float(Vec2)>;

  Bitmap() = default;
  Bitmap(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return Vec2(width_, height_); }

  Color& At(int x, int y) { return pixels_[y * width_ + x]; }
  const Color& At(int x, int y) const { return pixels_[y * width_ + x]; }

  /// Lays a colour over a pixel.
  void Blend(int x, int y, Color color);

  /// Paints a shape over what is there, its edge fading over `softness` pixels.
  void Fill(const Shape& shape, Color color, float softness = 1);

  /// Puts a rim of that many pixels around what has been painted.
  void Outline(float width, Color color);

  /// For each pixel, row by row, how far it lies outside what has been painted; negative inside.
  std::vector<float> Distances() const;

  /// Smooths when it shrinks.
  Bitmap Resized(int width, int height) const;

  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace engine
