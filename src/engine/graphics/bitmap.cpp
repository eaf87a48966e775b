/*
 * Paints soft-edged shapes into an array of pixels, measures distances on it, scales it and writes
 * it out as PNG. Colours are stored unmultiplied by their alpha, so blending and averaging weigh
 * them by alpha and then divide by the total. The rim and the signed distances rest on one
 * distance transform, which measures along the columns first and then spreads the squares along
 * each row.
 */
#include "engine/graphics/bitmap.h"

#include <fmt/core.h>
#include <stb/stb_image_write.h>

#include <ranges>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

/// Turns a row of squared distances up or down into squared distances any way. Each pixel offers its neighbours a
/// parabola, and the lowest of them counts.
void SpreadAlongRow(std::span<float> row) {
  struct Parabola {
    // Each one is the lowest from `lowest_from` up to where the next one in the list begins.
    float apex;
    float height;
    float lowest_from;
  };
  std::vector<Parabola> lowest;
  lowest.reserve(row.size());
  float x = 0;
  for (const float height : row) {
    float from = 0;
    // A newcomer that crosses the last parabola no later than that one begins hides it completely.
    // Heights 9, 0, 9: the second crosses the first at -4 and removes it, the third crosses the
    // second at 6, beyond the row, and the result is 1, 0, 1.
    for (; !lowest.empty(); lowest.pop_back()) {
      const Parabola& last = lowest.back();
      from = ((height - last.height) / (x - last.apex) + x + last.apex) / 2;
      if (from > last.lowest_from) break;
    }
    lowest.push_back({x++, height, from});
  }
  // The row can be overwritten here because the list holds copies of its heights.
  for (float& square : row | std::views::reverse) {
    --x;
    while (lowest.size() > 1 && lowest.back().lowest_from > x) lowest.pop_back();
    square = (x - lowest.back().apex) * (x - lowest.back().apex) + lowest.back().height;
  }
}

/// The distance of each pixel to the nearest that is painted, or to the nearest that is not.
std::vector<float> DistancesTo(bool painted, std::span<const Color> pixels, std::size_t width) {
  // Marks a column without a match so far. It has to exceed the real distances in the bitmap, or
  // it would win against them.
  constexpr float kFar = 2000;
  std::vector<float> field(pixels.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    field[i] = (pixels[i].a >= 0.5F) == painted ? 0 : i < width ? kFar : field[i - width] + 1;
  }
  // The first pass saw only matches at lower y; this one brings in those at higher y.
  for (std::size_t i = field.size() - width; i-- > 0;) field[i] = std::min(field[i], field[i + width] + 1);
  for (float& distance : field) distance *= distance;
  for (std::size_t start = 0; start < field.size(); start += width)
    SpreadAlongRow(std::span(field).subspan(start, width));
  for (float& square : field) square = std::sqrt(square);
  return field;
}

// At alpha 0.5 over 0.5 the result has alpha 0.75, and the top colour weighs 0.5 / 0.75, or two
// thirds.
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
      // Measured from the outer end of the fade, which straddles the edge: a pixel centred right
      // on the edge gets half the colour's alpha.
      const float beyond = shape(Vec2(x, y) + 0.5F) - softness / 2;
      if (beyond < 0) {
        Blend(x, y, color.WithAlpha(color.a * Clamp01(-beyond / softness)));
      } else {
        x += static_cast<int>(beyond);  // The shape cannot begin any sooner.
      }
    }
  }
}

void Bitmap::Outline(float width, Color color) {
  const std::vector<float> distances = DistancesTo(/*painted=*/true, pixels_, width_);
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    // With a width of 2, a pixel 2 away is covered fully, one 2.5 away by half and one 3 away not
    // at all. The rim goes beneath the pixel, so half-clear edges let it show through.
    const float cover = Clamp01(width + 1 - distances[i]);
    if (cover > 0 && pixels_[i].a < 1) pixels_[i] = Over(pixels_[i], color.WithAlpha(color.a * cover));
  }
}

std::vector<float> Bitmap::Distances() const {
  std::vector<float> distances = DistancesTo(/*painted=*/true, pixels_, width_);
  const std::vector<float> depths = DistancesTo(/*painted=*/false, pixels_, width_);
  // Distances run between pixel centres, but the edge lies midway: neighbours on either side of it
  // get 0.5 and -0.5.
  for (std::size_t i = 0; i < pixels_.size(); ++i)
    distances[i] = distances[i] > 0 ? distances[i] - 0.5F : 0.5F - depths[i];
  return distances;
}

Bitmap Bitmap::Resized(int width, int height) const {
  Bitmap result(width, height);
  if (pixels_.empty()) return result;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int left = x * width_ / width;
      const int bottom = y * height_ / height;
      // At least one source pixel is read, so enlarging repeats pixels. From 3 columns to 2, the
      // first result takes column 0 and the second columns 1 and 2.
      const int right = std::max(left + 1, (x + 1) * width_ / width);
      const int top = std::max(bottom + 1, (y + 1) * height_ / height);
      Color sum{0, 0, 0, 0};
      for (int v = bottom; v < top; ++v) {
        for (int u = left; u < right; ++u) sum = sum + At(u, v).Shaded(At(u, v).a);
      }
      const auto count = static_cast<float>((right - left) * (top - bottom));
      // Dividing by the summed alpha keeps clear pixels from tinting the colour; a cell without
      // any alpha stays clear.
      if (sum.a > 0) result.At(x, y) = sum.Shaded(1 / sum.a).WithAlpha(sum.a / count);
    }
  }
  return result;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
  std::vector<std::uint8_t> bytes;
  // PNG stores the top row first, while y = 0 is the bottom row here.
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      const Color& pixel = At(x, y);
      for (const float channel : {pixel.r, pixel.g, pixel.b, pixel.a})
        bytes.push_back(std::lround(Clamp01(channel) * 255));
    }
  }
  if (stbi_write_png(path.c_str(), width_, height_, 4, bytes.data(), width_ * 4) == 0) {
    throw std::runtime_error(fmt::format("Cannot write {}.", path.string()));
  }
}

}  // namespace engine
