/*
 * Renders letters of one typeface into distance fields, from which text can be drawn sharply at
 * many sizes. A letter is rendered large, its distances are measured, and the field is averaged
 * down to a sprite. Boxes and advances are in ems, so callers scale them by the text size. Glyphs
 * are made on first use and kept, and measuring a line already makes them.
 */
#include "engine/graphics/gl/font.h"

#include <SDL_ttf.h>

#include <bit>
#include <cstdlib>
#include <sstream>

#include "engine/platform/assets.h"

namespace engine::gl {
namespace {

constexpr int kEmPixels = 48;
constexpr int kOversampling = 3;
constexpr float kFineEm = kEmPixels * kOversampling;
constexpr int kMargin = 8 * kOversampling;

std::filesystem::path FindTypeface() {
  const char* set = std::getenv("XDG_DATA_DIRS");
  std::istringstream folders(set && *set ? set : "/usr/local/share:/usr/share");
  for (std::string folder; std::getline(folders, folder, ':');) {
    for (const char* below : {"fonts/truetype/quicksand", "fonts/quicksand", "fonts/TTF"}) {
      const std::filesystem::path path = std::filesystem::path(folder) / below / "Quicksand-Bold.ttf";
      // The error code keeps a folder that cannot be read from throwing.
      if (std::error_code ignored; std::filesystem::exists(path, ignored)) return path;
    }
  }
  // Opening an empty path fails, which the constructor of `Font` reports.
  return {};
}

std::u32string Decode(std::string_view text) {
  std::u32string letters;
  for (const unsigned char byte : text) {
    // In UTF-8 the leading ones tell a byte's role: none for ASCII, one for a continuation, more
    // for the start of a longer letter. The bytes C3 A9 give 3 and then 3 << 6 | 0x29, which is
    // E9.
    const int ones = std::countl_one(byte);
    if (ones != 1) {
      letters.push_back(byte & (0x7fU >> ones));
    } else if (!letters.empty()) {
      letters.back() = letters.back() << 6 | (byte & 0x3fU);
    }
  }
  return letters;
}

// Whole multiples let `DistanceField` average exact blocks of 3 by 3 pixels; 100 becomes 102.
int RoundUp(int pixels) { return (pixels + kOversampling - 1) / kOversampling * kOversampling; }

/// The surface's cover inside a margin, with its top left corner fixed.
Bitmap Padded(const SDL_Surface& surface) {
  Bitmap cover(RoundUp(surface.w + 2 * kMargin), RoundUp(surface.h + 2 * kMargin));
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      // The surface counts rows from the top, the bitmap from the bottom. The cover sits in the
      // highest byte.
      cover.At(kMargin + x, cover.Height() - 1 - kMargin - y).a = static_cast<float>(row[x] >> 24) / 255;
    }
  }
  return cover;
}

Bitmap DistanceField(Bitmap cover) {
  const std::vector<float> distances = cover.Distances();
  for (int i = 0; i < cover.Width() * cover.Height(); ++i) {
    // The edge lies at 0.5, with more inside and less outside; half of `kDistanceRange` away from
    // it the value reaches 0 or 1.
    cover.At(i % cover.Width(), i / cover.Width()).a = Clamp01(0.5F - distances[i] / kFineEm / Font::kDistanceRange);
  }
  return cover.Resized(cover.Width() / kOversampling, cover.Height() / kOversampling);
}

}  // namespace

struct Font::Face {
  Face() { font = TTF_Init() == 0 ? TTF_OpenFont(FindTypeface().c_str(), static_cast<int>(kFineEm)) : nullptr; }
  ~Face() {
    // The font has to be closed before the library shuts down.
    if (font) TTF_CloseFont(font);
    TTF_Quit();
  }

  TTF_Font* font;
};

Font::Font() : face_(std::make_unique<Face>()) {
  if (!face_->font) throw FatalError("The typeface Quicksand Bold is missing; install the package fonts-quicksand.");
}

// Stands here because `Face` has to be complete where it is deleted.
Font::~Font() = default;

const Font::Glyph& Font::GlyphOf(char32_t letter) {
  const auto [place, is_new] = glyphs_.try_emplace(letter);
  if (is_new) place->second = Render(letter);
  return place->second;
}

std::vector<Font::Line> Font::BreakLines(std::string_view text) {
  // There is at least one line, even for an empty text, so callers can take the widest.
  std::vector<Line> lines(1);
  for (const char32_t letter : Decode(text)) {
    if (letter == U'\n') {
      lines.emplace_back();
      continue;
    }
    Line& line = lines.back();
    line.letters.push_back(letter);
    line.width += GlyphOf(letter).advance;
  }
  return lines;
}

Font::Glyph Font::Render(char32_t letter) const {
  int left = 0;
  int advance = 0;
  TTF_GlyphMetrics32(face_->font, letter, &left, nullptr, nullptr, nullptr, &advance);
  Glyph glyph{.advance = static_cast<float>(advance) / kFineEm};
  // Spaces, like letters that fail to render, keep their advance but have no picture.
  if (letter == U' ') return glyph;
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(face_->font, letter, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return glyph;

  const Bitmap field = DistanceField(Padded(*surface));
  // Relative to the pen on the baseline, with y up. The surface begins at the pen, or left of it
  // for a letter that reaches back, and its top is at the ascent; the margin shifts both outwards.
  const Vec2 top_left = Vec2(std::min(left, 0) - kMargin, TTF_FontAscent(face_->font) + kMargin) / kFineEm;
  // The field has been scaled down by now, so an em is 48 pixels here and not 144.
  const Vec2 size = field.Size() / static_cast<float>(kEmPixels);
  glyph.box = {top_left - Vec2(0, size.y), top_left + Vec2(size.x, 0)};
  glyph.picture = Sprite(field.Width(), field.Height(), [field](Bitmap& bitmap) { bitmap = field; });
  return glyph;
}

}  // namespace engine::gl
