#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/math/geometry.h"

namespace engine::gl {

/// The typeface. Lengths are in ems. A glyph's picture holds the distance to its edge rather than its cover, so one
/// picture serves for every size and for the outline.
class Font {
 public:
  /// The distance between a clear and a full pixel of a glyph's picture; the edge lies halfway.
  static constexpr float kDistanceRange = 1.0F / 3;

  struct Glyph {
    Sprite picture;  // Empty for a blank.
    Rect box;        // From the pen on the base line.
    float advance = 0;
  };

  struct Line {
    std::u32string letters;
    float width = 0;
  };

  /// Throws `FatalError` when it is not installed.
  Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  const Glyph& GlyphOf(char32_t letter);

  /// Breaks a text at its line ends.
  std::vector<Line> BreakLines(std::string_view text);

 private:
  struct Face;

  Glyph Render(char32_t letter) const;

  std::unique_ptr<Face> face_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine::gl
