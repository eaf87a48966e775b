/*
 * Paints the interface's surfaces in code, each on the first call for it; a function-local static
 * keeps the result, so later calls paint nothing. The number that closes most paintings is the
 * sliced border, which must be at least the corner radius, or the stretched middle would cut into
 * the corners.
 */
#include "content/art/theme_sprites.h"

#include "content/art/palette.h"
#include "content/art/shapes.h"

namespace content::ui::sprites {

using engine::kWhite;
using engine::Sprite;
using namespace shapes;

Sprite Plate() {
  static const Sprite sprite = Painted({64, 64}, {{Box({}, {64, 64}, 28)}}, 30);
  return sprite;
}

Sprite Pill() {
  static const Sprite sprite = Painted({136, 136}, {{Box({}, {136, 136}, 64)}}, 64);
  return sprite;
}

Sprite Disc() {
  static const Sprite sprite = Painted({256, 256}, {{Circle({}, 126)}});
  return sprite;
}

Sprite Ring() {
  static const Sprite sprite =
      Painted({256, 256}, {{Circle({}, 122), kWhite.WithAlpha(0.22F)}, {Circle({}, 122).Edge(8)}});
  return sprite;
}

Sprite Card() {
  // The face is raised by half of kLip and shortened by all of it: 86 high around 7, it spans -36
  // to 50, while the grey body spans -50 to 50. That leaves 14 of grey below it as the lip.
  static const Sprite sprite = [] {
    const Shape whole = Box({}, {112, 112}, 34);
    const Shape face = Box({0, kLip / 2}, {100, 100 - kLip}, 28);
    return Painted({112, 112},
                   {{whole, {0.2F, 0.19F, 0.27F}},
                    {whole.Grown(-6), {0.66F, 0.64F, 0.72F}},
                    {face},
                    {face & face.Moved({0, -7}), kWhite.Shaded(0.91F)}},
                   52);
  }();
  return sprite;
}

Sprite Panel() {
  static const Sprite sprite = [] {
    const Shape whole = Box({}, {176, 176}, 58);
    return Painted({176, 176},
                   {{whole, palette::kInk},
                    {whole.Grown(-7), palette::kWood},
                    {Box({0, 7}, {162, 148}, 51), palette::kWoodLight},
                    {Box({0, 7}, {142, 128}, 41), palette::kCream}},
                   80);
  }();
  return sprite;
}

Sprite BarFill() {
  static const Sprite sprite =
      Painted({72, 64}, {{Box({}, {72, 64}, 32), kWhite.Shaded(0.84F)}, {Box({0, 8}, {64, 44}, 22)}}, 32);
  return sprite;
}

Sprite Rays() {
  static const Sprite sprite(256, 256, [](engine::Bitmap& bitmap) {
    constexpr float kBeams = 12;
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) {
        const Vec2 out = (Vec2(x, y) + 0.5F) / bitmap.Size() * 2.0F - 1.0F;
        const float glow = engine::Clamp01(1 - glm::length(out));
        // The sine has kBeams peaks in a full turn. The count must be whole, or the beams would
        // not join where atan2 jumps from pi to -pi.
        const float beam = glm::smoothstep(-0.2F, 0.2F, std::sin(std::atan2(out.y, out.x) * kBeams));
        bitmap.At(x, y).a = engine::Clamp01(glow * (0.8F * beam + glow));
      }
    }
  });
  return sprite;
}

// Sliced, so that it lies along every edge of whatever screen it fills and leaves the middle clear.
Sprite Vignette() {
  constexpr int kSide = 512;
  constexpr float kGlow = 220;
  static const Sprite sprite(
      kSide, kSide,
      [](engine::Bitmap& bitmap) {
        for (int y = 0; y < bitmap.Height(); ++y) {
          for (int x = 0; x < bitmap.Width(); ++x) {
            const Vec2 at = Vec2(x, y) + 0.5F;
            const Vec2 edge = glm::min(at, bitmap.Size() - at);
            // Only the nearest edge counts, so between the corners the alpha is constant along an
            // edge and stretching does not show. From kGlow inward it is 0, which clears the
            // middle 72 of 512.
            const float nearest = std::min(edge.x, edge.y);
            bitmap.At(x, y).a = 1 - glm::smoothstep(0.0F, kGlow, nearest);
          }
        }
      },
      kGlow);
  return sprite;
}

}  // namespace content::ui::sprites
