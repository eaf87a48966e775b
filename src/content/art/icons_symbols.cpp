/*
 * Draws the flat symbols as stacks of coats, each a shape with an optional colour, where later
 * coats cover earlier ones. Shapes are laid out about the centre with y up, reaching roughly 50
 * each way, and are joined with `+`, cut with `-` and clipped with `&`. Every accessor makes its
 * sprite once and returns it again; symbols with an on and an off state keep both in a `Switch`.
 */
#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/art/shapes.h"

namespace content::icons {
namespace {

using namespace palette;
using namespace shapes;

constexpr Color kBrightGreen = Color::Hex(0x7fe04a);
constexpr Color kBrightRed = Color::Hex(0xff5348);

Shape Slash() { return Stroke({{-32, 32}, {32, -32}}, 11); }

// `Grown` adds 5 all round, so the tip at 42 ends up at 47. Allow for that when moving a corner.
Shape Pointing() { return Polygon({{-40, 12}, {2, 12}, {2, 34}, {42, 0}, {2, -34}, {2, -12}, {-40, -12}}).Grown(5); }

// One ray, from the centre to its tip, repeated five times. Its side corners lie about 39 degrees
// off its axis, a little past the 36 where neighbours meet, so no slits remain. The shift comes
// last, as `Around` turns about the origin, and it evens the height: 49 above and 41 below become
// 45 each.
Shape Pentagram() { return Polygon({{0, 44}, {-14, 17}, {0, 0}, {14, 17}}).Grown(5).Around(5).Moved({0, -4}); }

std::vector<Coat> CrossedSwords() {
  std::vector<Coat> coats;
  for (const float turn : {45.0F, -45.0F}) {
    const Shape blade = Polygon({{-8, -24}, {-8, 48}, {0, 62}, {8, 48}, {8, -24}}).Turned(turn);
    // The wider ink coat goes under its own blade but over the sword before it, which keeps the
    // two apart where they cross.
    coats.push_back({blade.Grown(3), kInk});
    coats.push_back({blade});
    coats.push_back({(Stroke({{-16, -28}, {16, -28}}, 10) + Stroke({{0, -28}, {0, -54}}, 11)).Turned(turn), kGold});
  }
  return coats;
}

/// The symbol as it is, and dimmed and struck through.
struct Switch {
  explicit Switch(const Shape& shape)
      : on(Glyph({{shape}})), off(Glyph({{shape, kSteel}, {Slash().Grown(4), kInk}, {Slash(), kBrightRed}})) {}

  Sprite In(bool state) const { return state ? on : off; }

  Sprite on;
  Sprite off;
};

}  // namespace

Sprite Cross() {
  // The line passes through the centre, so the four quarter turns coincide in pairs and leave two
  // bars.
  static const Sprite sprite = Glyph({{Stroke({{-30, 30}, {30, -30}}, 24).Around(4)}});
  return sprite;
}

Sprite Check() {
  static const Sprite sprite = Glyph({{Stroke({{-35, -2}, {-11, -27}, {36, 28}}, 25), kBrightGreen}});
  return sprite;
}

Sprite Plus() {
  static const Sprite sprite = Glyph({{Stroke({{-34, 0}, {34, 0}}, 26).Around(4)}});
  return sprite;
}

Sprite Arrow() {
  static const Sprite sprite = Glyph({{Pointing()}});
  return sprite;
}

Sprite UpArrow() {
  static const Sprite sprite = Glyph({{Pointing().Turned(90), kBrightGreen}});
  return sprite;
}

Sprite Lock() {
  // A corner radius of 22 on a width of 44 rounds the shackle's top into a half circle. Its lower
  // end, at y -22, is hidden by the body, which covers y -48 to 10.
  static const Sprite sprite = Glyph({{Box({0, 10}, {44, 64}, 22).Edge(13), kSteel},
                                      {Box({0, -19}, {78, 58}, 12), kGold},
                                      {Circle({0, -13}, 9) + Stroke({{0, -13}, {0, -31}}, 8), kInk}});
  return sprite;
}

Sprite Star() {
  static const Sprite sprite =
      Glyph({{Pentagram(), kGold}, {Pentagram().Grown(-9).Moved({0, 2}) & Box({-30, 30}, {60, 70}), kLamplight}});
  return sprite;
}

Sprite Skull() {
  static const Sprite sprite =
      Glyph({{Box({0, 12}, {88, 70}, 33) + Box({0, -24}, {52, 44}, 10), kCream},
             {Circle({-19, 6}, 13) + Circle({19, 6}, 13) + Polygon({{0, -8}, {-7, -21}, {7, -21}}), kInk},
             {Stroke({{-9, -34}, {-9, -46}}, 5) + Stroke({{9, -34}, {9, -46}}, 5), kInk}});
  return sprite;
}

Sprite Swords() {
  static const Sprite sprite = Glyph(CrossedSwords());
  return sprite;
}

Sprite Target() {
  static const Sprite sprite = Glyph({{Circle({}, 48), kBrightRed}, {Circle({}, 28).Edge(13)}, {Circle({}, 9)}});
  return sprite;
}

Sprite Speed() {
  static const Sprite sprite =
      Glyph({{Stroke({{-34, 32}, {-6, 0}, {-34, -32}}, 20), kIce}, {Stroke({{8, 32}, {36, 0}, {8, -32}}, 20), kWater}});
  return sprite;
}

Sprite Clock() {
  // Both hands are a single stroke, bent at the centre.
  static const Sprite sprite =
      Glyph({{Circle({}, 48), kGold}, {Circle({}, 37)}, {Stroke({{0, 25}, {0, 0}, {18, -11}}, 9), kInk}});
  return sprite;
}

Sprite Trash() {
  static const Sprite sprite = Glyph({{Polygon({{-29, 12}, {29, 12}, {23, -42}, {-23, -42}}).Grown(5)},
                                      {Box({0, 29}, {82, 13}, 6) + Box({0, 38}, {30, 18}, 6)},
                                      {Stroke({{-11, 3}, {-9, -32}}, 7) + Stroke({{11, 3}, {9, -32}}, 7), kSteel}});
  return sprite;
}

Sprite Magnet() {
  // A rounded ring that reaches up to y 94 is clipped at 44, which opens it into a U. `Edge`
  // straddles the outline at x 30, so each arm spans 16 to 44, and the tips of the next coat are
  // set to that same width.
  static const Sprite sprite = Glyph({{Box({0, 30}, {60, 128}, 30).Edge(28) & Box({0, -4}, {100, 96}), kBrightRed},
                                      {Box({-30, 33}, {28, 24}) + Box({30, 33}, {28, 24})}});
  return sprite;
}

Sprite Basket() {
  static const Sprite sprite =
      Glyph({{Stroke({{-26, 10}, {-12, 42}, {12, 42}, {26, 10}}, 9), kSteel},
             {Polygon({{-37, 4}, {37, 4}, {28, -38}, {-28, -38}}).Grown(5), kGold},
             {Box({0, 8}, {98, 18}, 8), kEmber},
             {Box({-18, -20}, {8, 26}, 4) + Box({0, -20}, {8, 26}, 4) + Box({18, -20}, {8, 26}, 4), kWood}});
  return sprite;
}

Sprite Advert() {
  static const Sprite sprite =
      Glyph({{Box({0, 0}, {98, 76}, 18), Color::Hex(0x9b5cf0)}, {Polygon({{-10, 17}, {18, 0}, {-10, -17}}).Grown(4)}});
  return sprite;
}

Sprite NoAdverts() {
  // The plain disc on the red one leaves a ring 11 wide. The slash is the last coat, so it crosses
  // the picture inside.
  static const Sprite sprite = Glyph({{Circle({}, 50), kBrightRed},
                                      {Circle({}, 39)},
                                      {Box({0, 0}, {58, 44}, 10), kSlate},
                                      {Polygon({{-7, 11}, {12, 0}, {-7, -11}}).Grown(2)},
                                      {Slash().Grown(-1), kBrightRed}});
  return sprite;
}

Sprite Settings() {
  // Eight turns of a bar through the centre fall on four lines, which gives eight teeth. `+` and
  // `-` run from left to right, so the hole is cut last, through the bars as well as the disc.
  static const Sprite sprite = Glyph({{Circle({}, 35) + Box({0, 0}, {21, 96}, 6).Around(8) - Circle({}, 16)}});
  return sprite;
}

Sprite Info() {
  static const Sprite sprite =
      Glyph({{Circle({0, 34}, 12) + Stroke({{-10, 6}, {2, 6}, {2, -36}}, 18) + Stroke({{-12, -37}, {16, -37}}, 16)}});
  return sprite;
}

Sprite Hand() {
  static const Sprite sprite = Glyph(
      {{Stroke({{-14, 40}, {-14, -10}}, 20) + Box({8, -17}, {62, 50}, 19) + Stroke({{-38, -6}, {-16, -28}}, 18) +
        Circle({4, 9}, 10) + Circle({19, 6}, 10) + Circle({31, 0}, 9)},
       {Stroke({{-4, 12}, {-4, -2}}, 3) + Stroke({{12, 9}, {12, -4}}, 3) + Stroke({{26, 4}, {26, -7}}, 3), kSteel},
       {Box({9, -44}, {50, 13}, 5), kDenim}});
  return sprite;
}

Sprite Sound(bool on) {
  static const Switch sprites(
      Polygon({{-42, 13}, {-24, 13}, {-2, 33}, {-2, -33}, {-24, -13}, {-42, -13}}).Grown(4) +
      ((Circle({}, 23).Edge(9) + Circle({}, 42).Edge(9)) & Polygon({{0, 0}, {60, 55}, {60, -55}})));
  return sprites.In(on);
}

Sprite Music(bool on) {
  static const Switch sprites(Circle({-27, -29}, 16) + Circle({23, -20}, 16) +
                              Stroke({{-16, -27}, {-16, 32}, {34, 42}, {34, -18}}, 10) +
                              Stroke({{-12, 25}, {30, 34}}, 16));
  return sprites.In(on);
}

Sprite Vibration(bool on) {
  // The half turn of `Around` puts a second zigzag on the left. It applies to the stroke alone, so
  // the bar at the phone's lower end isn't repeated at the top.
  static const Switch sprites(Box({}, {38, 78}, 8).Edge(10) + Box({0, -32}, {38, 14}) +
                              Stroke({{44, 24}, {37, 12}, {44, 0}, {37, -12}, {44, -24}}, 7).Around(2));
  return sprites.In(on);
}

}  // namespace content::icons
