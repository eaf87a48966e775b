/*
 * Turns images, texts and whole textures into textured corners for the batch. Every path finds a
 * box in the element's own units and a matching rect in the texture, and ends in quads or, for
 * clockwise fills, triangles. Corners are projected here, and the inherited opacity and greying go
 * into the ink. The magnification tells the batch how large a sprite appears, and the shader how
 * sharp a letter's edge is.
 */
#include "engine/graphics/gl/element_painter.h"

#include <algorithm>

namespace engine::gl {
namespace {

// In ems.
constexpr float kLineHeight = 1.15F;
constexpr float kCapitalHeight = 0.7F;
constexpr float kExtraWeight = 0.017F;
// Has to stay below half of `Font::kDistanceRange`, where the distance field has fallen to 0.
constexpr float kOutlineWidth = 0.105F;
constexpr float kOutlineDrop = 0.03F;

Vec2 PointIn(Rect rect, Vec2 fraction) { return rect.min + rect.Size() * fraction; }

Rect FilledPart(Rect rect, float fill) { return {rect.min, PointIn(rect, {fill, 1})}; }

// Keeps the proportions: a square sprite in an area of 100 by 50 gets a centred box of 50 by 50.
Rect FittedInto(Rect area, Vec2 size) {
  const Vec2 half = size * std::min(area.Size().x / size.x, area.Size().y / size.y) / 2.0F;
  return {area.Center() - half, area.Center() + half};
}

// The share of a line's spare room that goes to its left.
float AlignedShare(TextAlign align) { return align == TextAlign::kLeft ? 0 : align == TextAlign::kCenter ? 0.5F : 1; }

}  // namespace

void ElementPainter::Paint(const Image& image) {
  // Written this way round, the test turns away a fill that is not a number too.
  if (!(image.fill > 0) || area_.Size().x <= 0 || area_.Size().y <= 0) return;
  const float fill = std::min(image.fill, 1.0F);
  const Sprite& sprite = image.sprite;
  const QuadBatch::Ink ink = InkOf(image.color);
  // A sprite with a border ignores the fill mode: its box gets shorter and the whole sprite is
  // fitted into it.
  if (sprite.Border() > 0) return Sliced(sprite, FilledPart(area_, fill), ink);

  const Rect box = sprite ? FittedInto(area_, sprite.Size()) : area_;
  // The scale is screen pixels per sprite pixel: 128 pixels in a box 32 units high at
  // magnification 2 give 0.5.
  const Rect uv = sprite ? batch_.Locate(sprite, state_.magnification * box.Size().y / sprite.Size().y)
                         : Rect{batch_.White(), batch_.White()};
  if (image.fill_mode == FillMode::kClockwise) return Sector(box, uv, fill, ink);
  // Box and texture are cut alike, so a partial fill reveals the picture instead of squeezing it.
  Patch(FilledPart(box, fill), FilledPart(uv, fill), ink);
}

void ElementPainter::Paint(const Text& text, Font& font) {
  const float room = area_.Size().x;
  auto lines = font.BreakLines(text.text);
  float widest = std::ranges::max(lines, {}, &Font::Line::width).width;
  // Wrapping puts every word on a line of its own, and only if the text is too wide as it stands.
  if (text.wraps && widest * text.size > room && text.text.find(' ') != std::string::npos) {
    std::string broken = text.text;
    std::ranges::replace(broken, ' ', '\n');
    lines = font.BreakLines(broken);
    widest = std::ranges::max(lines, {}, &Font::Line::width).width;
  }
  if (widest <= 0) return;
  // Shrinks what is still too wide: 8 ems at size 40 need 320, so a room of 200 brings the size
  // down to 25.
  const float em = room > 0 ? std::min(text.size, room / widest) : text.size;

  const auto write = [&](Color color, float weight, float drop) {
    QuadBatch::Ink ink = InkOf(color);
    ink.sharpness = Font::kDistanceRange * em * state_.magnification;
    // The edge lies at 0.5 in the field; a lower threshold moves it outwards by `weight` ems.
    ink.threshold = 0.5F - weight / Font::kDistanceRange;
    // Centres the block from the top of the first capitals to the last baseline. A single line has
    // its baseline 0.35 em below the centre, half a capital's height.
    const float block = static_cast<float>(lines.size() - 1) * kLineHeight - kCapitalHeight;
    Vec2 pen(0, area_.Center().y + (block / 2 - drop) * em);
    for (const Font::Line& line : lines) {
      pen.x = area_.min.x + (room - line.width * em) * AlignedShare(text.align);
      for (const char32_t letter : line.letters) {
        const Font::Glyph& glyph = font.GlyphOf(letter);
        if (glyph.picture)
          Patch({pen + glyph.box.min * em, pen + glyph.box.max * em}, batch_.Locate(glyph.picture, 1), ink);
        pen.x += glyph.advance * em;
      }
      pen.y -= kLineHeight * em;
    }
  };
  // Goes first so that the letters cover it, and fades along with them.
  if (text.outline.a > 0) write(text.outline.WithAlpha(text.outline.a * text.color.a), kOutlineWidth, kOutlineDrop);
  write(text.color, kExtraWeight, 0);
}

void ElementPainter::PaintTexture(GLuint texture, Color color) {
  Patch(area_, {{0, 0}, {1, 1}}, InkOf(color));
  // The batch draws all it holds with this texture, hence the rule that nothing else may be
  // waiting.
  batch_.Flush(texture);
}

void ElementPainter::Patch(Rect box, Rect uv, const QuadBatch::Ink& ink) {
  const auto corner = [&](Vec2 fraction) { return CornerAt(PointIn(box, fraction), PointIn(uv, fraction)); };
  batch_.Add({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, ink);
}

void ElementPainter::Sliced(const Sprite& sprite, Rect box, const QuadBatch::Ink& ink) {
  // Corners shrink when the box is too small for them: a border of 8 in a box of 100 by 10 becomes
  // 5, which leaves no middle row.
  const float border = std::min({sprite.Border(), box.Size().x / 2, box.Size().y / 2});
  const Rect uv = batch_.Locate(sprite, state_.magnification * border / sprite.Border());
  const Vec2 uv_border = uv.Size() * sprite.Border() / sprite.Size();
  const std::array cuts{box.min, box.min + border, box.max - border, box.max};
  const std::array uv_cuts{uv.min, uv.min + uv_border, uv.max - uv_border, uv.max};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& at) {
        return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
      };
      Patch(cell(cuts), cell(uv_cuts), ink);
    }
  }
}

void ElementPainter::Sector(Rect box, Rect uv, float fill, const QuadBatch::Ink& ink) {
  constexpr float kEighth = 0.125F;
  const auto corner = [&](Vec2 fraction) { return CornerAt(PointIn(box, fraction), PointIn(uv, fraction)); };
  const auto rim = [&](float turn) {
    // Turn 0 points up and 0.25 to the right. Dividing by the longer side pushes the point out
    // onto the edge of the box.
    const Vec2 out(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
    return corner(0.5F + out / std::max(std::abs(out.x), std::abs(out.y)) / 2.0F);
  };
  // Steps of an eighth land on each corner of the box, so straight triangle sides follow its
  // outline. A fill of 0.3 takes two full steps and one from 0.25 to 0.3.
  for (float turn = 0; turn < fill; turn += kEighth) {
    batch_.Add({corner({0.5F, 0.5F}), rim(turn), rim(std::min(turn + kEighth, fill))}, ink);
  }
}

}  // namespace engine::gl
