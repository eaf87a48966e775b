#include "engine/graphics/bitmap.h"

#include <fmt/core.h>
#include <stb/stb_image_write.h>

#include <stdexcept>

namespace engine {
namespace {

/// The distance of each pixel to the nearest marked one, found by handing that one on from neighbour to neighbour.
std::vector<float> DistancesTo(const std::vector<bool>& marked, int width, int height) {
  constexpr int kFar = 10000;
  struct Offset {
    int x;
    int y;
    int Square() const { return x * x + y * y; }
  };
  std::vector<Offset> nearest(marked.size());
  for (std::size_t i = 0; i < marked.size(); ++i) nearest[i] = marked[i] ? Offset{0, 0} : Offset{kFar, kFar};

  const auto consider = [&](int x, int y, int dx, int dy) {
    if (x + dx < 0 || x + dx >= width || y + dy < 0 || y + dy >= height) return;
    const Offset theirs = nearest[(y + dy) * width + x + dx];
    const Offset offered{theirs.x + dx, theirs.y + dy};
    if (offered.Square() < nearest[y * width + x].Square()) nearest[y * width + x] = offered;
  };
  for (const int step : {1, -1}) {
    for (int row = 0; row < height; ++row) {
      const int y = step > 0 ? row : height - 1 - row;
      for (int x = 0; x < width; ++x) {
        consider(x, y, -1, 0);
        for (const int dx : {-1, 0, 1}) consider(x, y, dx, -step);
      }
      for (int x = width - 1; x >= 0; --x) consider(x, y, 1, 0);
    }
  }

  std::vector<float> distances(marked.size());
  std::ranges::transform(nearest, distances.begin(), [](Offset o) { return std::sqrt(static_cast<float>(o.Square())); });
  return distances;
}

Color Over(Color top, Color bottom) {
  const float alpha = top.a + bottom.a * (1 - top.a);
  return alpha > 0 ? LerpUnclamped(bottom, top, top.a / alpha).WithAlpha(alpha) : kClear;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width_(width), height_(height), pixels_(width * height, kClear) {}

void Bitmap::Blend(int x, int y, Color color) { At(x, y) = Over(color, At(x, y)); }

void Bitmap::Fill(const Shape& shape, Color color, float softness) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float cover = Clamp01(0.5F - shape(Vec2(x, y) + 0.5F) / softness);
      if (cover > 0) Blend(x, y, color.WithAlpha(color.a * cover));
    }
  }
}

void Bitmap::Outline(float width, Color color) {
  const std::vector<float> distances = Distances();
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    pixels_[i] = Over(pixels_[i], color.WithAlpha(color.a * Clamp01(width + 0.5F - distances[i])));
  }
}

std::vector<float> Bitmap::Distances() const {
  std::vector<bool> painted(pixels_.size());
  for (std::size_t i = 0; i < pixels_.size(); ++i) painted[i] = pixels_[i].a >= 0.5F;
  std::vector<float> distances = DistancesTo(painted, width_, height_);
  painted.flip();
  const std::vector<float> depths = DistancesTo(painted, width_, height_);
  for (std::size_t i = 0; i < pixels_.size(); ++i) distances[i] = painted[i] ? distances[i] - 0.5F : 0.5F - depths[i];
  return distances;
}

Bitmap Bitmap::Resized(int width, int height) const {
  Bitmap result(width, height);
  if (pixels_.empty()) return result;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int left = x * width_ / width;
      const int bottom = y * height_ / height;
      const int right = std::max(left + 1, (x + 1) * width_ / width);
      const int top = std::max(bottom + 1, (y + 1) * height_ / height);
      Color sum{0, 0, 0, 0};
      for (int v = bottom; v < top; ++v) {
        for (int u = left; u < right; ++u) sum = sum + At(u, v).Shaded(At(u, v).a);
      }
      const auto count = static_cast<float>((right - left) * (top - bottom));
      if (sum.a > 0) result.At(x, y) = sum.Shaded(1 / sum.a).WithAlpha(sum.a / count);
    }
  }
  return result;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
  std::vector<std::uint8_t> bytes;
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      const Color& pixel = At(x, y);
      for (const float channel : {pixel.r, pixel.g, pixel.b, pixel.a}) bytes.push_back(std::lround(Clamp01(channel) * 255));
    }
  }
  if (stbi_write_png(path.c_str(), width_, height_, 4, bytes.data(), width_ * 4) == 0) {
    throw std::runtime_error(fmt::format("Cannot write {}.", path.string()));
  }
}

}  // namespace engine
