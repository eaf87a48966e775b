/*
 * A plain colour value with channel-wise arithmetic, which lets the generic Lerp blend colours.
 * Results are not held to 0..1, so light factors above 1 work as well.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A colour as displayed, each channel in 0..1, with straight alpha.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // Moves one byte to the bottom and scales it: in 0x9fd8ef, shift 16 gives 0x9f, or 159 / 255 =
    // 0.62.
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffU) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  /// Darker below 1 and brighter above; the alpha stays.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Unlike Shaded, this scales alpha too.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White, so that a blend from white to clear changes alpha alone.
inline constexpr Color kClear{1, 1, 1, 0};

}  // namespace engine
