/*
 * Scenes of a few coloured tiles are rendered off screen and checked pixel by pixel. The fixture
 * hangs a camera 30 units above the origin, looking straight down on a black background, and
 * offers a canvas for interface elements. Most tests build with Show or Element, then compare
 * Seen, At or Count with the expected colour. Canvas sizes come out at half their number in pixels
 * on the 540 by 960 screen, which explains many of the figures.
 */
#include "engine/animation/particles.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_view.h"
#include "engine/graphics/mesh_view.h"
#include "engine/graphics/portrait.h"
#include "engine/graphics/quality.h"
#include "engine/platform/device.h"
#include "engine/ui/camera_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/fixture.h"
#include "support/screenshot.h"

namespace {

using namespace engine;
using support::IsNear;
using support::Picture;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// A level square that is seen from above.
Mesh Tile(float side, Color color, bool glow = true) {
  const float h = side / 2;
  // Two triangles that share a diagonal. Glowing tiles can be compared with their plain colour;
  // the shadow test passes false for its floor, where light has to matter.
  return Mesh({{{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, color, glow}, {{-h, 0, -h}, {h, 0, h}, {h, 0, -h}, color, glow}});
}

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }
Vec3 At(const Bitmap& picture, Vec2 pixel) { return Rgb(picture.At(pixel.x, pixel.y)); }
auto Shows(Color color) { return IsNear(Rgb(color), 0.03F); }

// Pixels blended at an edge match neither colour and are left out, so expected counts need some
// tolerance.
int Count(const Bitmap& picture, Color color) {
  int count = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) count += Distance(Rgb(picture.At(x, y)), Rgb(color)) < 0.1F;
  }
  return count;
}

class Drawing : public support::Fixture {
 protected:
  Drawing() {
    camera.Owner().SetPose({0, 30, 0}, Euler(90, 0, 0));
    sky.lighting.background = kBlack;
  }

  MeshView& Show(const Mesh& mesh, Vec3 position) { return root.AddChild("mesh", position).Add<MeshView>(mesh); }
  // Renders a new picture at each call, so a change to a view shows in the very next check.
  Vec3 Seen(Vec3 point) { return At(Picture(), camera.WorldToScreen(point)); }

  template <class T>
  static T& Element(Object& parent, Vec2 position, Vec2 size, Color color) {
    T& graphic = UiRect::Create(parent, "element", Placement::Centered(position, size)).Owner().template Add<T>();
    graphic.color = color;
    return graphic;
  }

  // Has to come before the camera, the sky and the canvas, which are all created from it.
  Object& root = Make([](Object&) {});
  Camera& camera = root.AddChild("camera").Add<Camera>();
  Sky& sky = root.Add<Sky>();
  Object& canvas = Canvas::Create(root, "canvas").Owner();
};

TEST_F(Drawing, PutsThingsWhereTheCameraSaysAtEveryQuality) {
  Show(Tile(2, kRed), {5, 0, 0});
  Show(Tile(2, kGreen), {0, 0, 10});
  Show(Tile(2, kBlue), {500, 0, 0});
  Screen::Resize(1080, 1920);
  for (int level = Quality::kLowest; level <= Quality::kHighest; ++level) {
    Quality::SetLevel(level);
    const Bitmap picture = Picture();
    // The screen's centre is (540, 960) and a unit on the ground spans about 55.4 pixels: 5 units
    // to the right give 540 + 277 = 817, and 10 units up give 960 + 554 = 1514.
    EXPECT_THAT(At(picture, {817, 960}), Shows(kRed)) << level;
    EXPECT_THAT(At(picture, {540, 1514}), Shows(kGreen)) << level;
  }
  EXPECT_THAT(camera.WorldToScreen({5, 0, 0}), IsNear(Vec3(817, 960, 30), 1));
  EXPECT_THAT(camera.ScreenToWorld({540, 1514, 30}), IsNear(Vec3(0, 0, 10), 0.05F));
  // Two triangles for each of the two tiles in view; the blue one, 500 units away, is not drawn.
  EXPECT_EQ(support::OffscreenRenderer().Draw().triangles, 4);
}

TEST_F(Drawing, AShadowFallsAwayFromTheSunEvenFromOutOfView) {
  sky.lighting.sun_direction = {1, -1, 0};
  Show(Tile(80, kWhite.Shaded(0.5F), false), kZero);
  // The sunlight moves one unit along x for each unit it falls, so from x = -14 and a height of 12
  // the shadow lands at x = -2. The roof is 3 wide, so it covers z from -1.5 to 1.5 and leaves the
  // point at z = 3 lit.
  MeshView& roof = Show(Tile(3, kRed), {-14, 12, 0});
  const float lit = Seen({4, 0, 0}).r;
  EXPECT_LT(Seen({-2, 0, 0}).r, lit * 0.75F);
  EXPECT_NEAR(Seen({-2, 0, 3}).r, lit, 0.01F);
  roof.casts_shadow = false;
  EXPECT_NEAR(Seen({-2, 0, 0}).r, lit, 0.01F);
}

TEST_F(Drawing, TintsFlashesAndShowsASilhouetteThroughScenery) {
  MeshView& hero = Show(Tile(2, kRed), kZero);
  MeshView& fog = Show(Tile(4, kWhite), {0, 5, 0});
  fog.tint = kBlue.WithAlpha(0.5F);
  // Half of the blue tint over the red tile below. The flash turns that tile white, which raises
  // the mix to (0.5, 0.5, 1).
  EXPECT_THAT(Seen(kZero), Shows({0.5F, 0, 0.5F}));
  hero.flash = 1;
  EXPECT_THAT(Seen(kZero), Shows({0.5F, 0.5F, 1}));
  fog.tint = kBlue;
  EXPECT_THAT(Seen(kZero), Shows(kBlue));
  hero.silhouette = true;
  // The fog is opaque by now, so any red can only come from the silhouette drawn through it.
  EXPECT_GT(Seen(kZero).r, 0.5F);
}

TEST_F(Drawing, DrawsLinesAndTurnsWorldLabelsToTheScreen) {
  LineView& line = root.Add<LineView>();
  line.points = {{-5, 0, -8}, {5, 0, -8}};
  line.color = kGreen;
  Object& sign = root.AddChild("sign");
  // At 0.1 a unit the image, 100 wide, spans x = -5 to 5 in the world. Filled by half, it shows
  // red at -3 and nothing at 3.
  sign.Add<WorldCanvas>().unit = 0.1F;
  sign.LookAt(camera.Position());
  Element<Image>(sign, {}, {100, 20}, kRed).fill = 0.5F;
  EXPECT_THAT(Seen({3, 0, -8}), Shows(kGreen));
  EXPECT_THAT(Seen({-3, 0, 0}), Shows(kRed));
  EXPECT_THAT(Seen({3, 0, 0}), Shows(kBlack));
}

TEST_F(Drawing, ParticlesOfEveryShapeShowInTheirColourUntilTheyDie) {
  for (const ParticleShape shape : {ParticleShape::kCube, ParticleShape::kBall, ParticleShape::kShard}) {
    // One particle without speed or change of size stays right under the camera, so the centre
    // pixel depends only on its shape and colour.
    root.AddChild("spark").Add<Particles>(ParticleStyle{
        .burst = 1, .speed = 0, .size = 4, .end_size = 4, .color = kGreen, .shape = shape, .glows = true});
    Step(2);
    EXPECT_THAT(Seen(kZero), Shows(kGreen));
    RunFor(1);
    EXPECT_THAT(Seen(kZero), Shows(kBlack));
  }
}

TEST_F(Drawing, AHalfFilledImageIsHalfFull) {
  Image& bar = Element<Image>(canvas, {}, {400, 400}, kRed);
  bar.fill = 0.5F;
  // Each point lies in the half that its mode fills first: the left half for rightward, the right
  // half for clockwise.
  for (const auto& [mode, inside] :
       {std::pair{FillMode::kRightward, Vec2(-50, 50)}, {FillMode::kClockwise, Vec2(50, 50)}}) {
    bar.fill_mode = mode;
    const Bitmap picture = Picture();
    // The image is 200 by 200 pixels on the screen, so half of it is 200 by 100.
    EXPECT_NEAR(Count(picture, kRed), 200 * 100, 200);
    EXPECT_THAT(At(picture, Screen::Size() / 2.0F + inside), Shows(kRed));
  }
}

TEST_F(Drawing, TextIsOutlinedFitsItsRectangleAndSharesOneCallWithImages) {
  Element<Image>(canvas, {}, {400, 200}, kBlue);
  Text& text = Element<Text>(canvas, {}, {360, 200}, kGreen);
  text.text = "Far too wide";
  text.size = 150;
  text.outline = kRed;
  const Bitmap picture = Picture();
  EXPECT_GT(Count(picture, kGreen), 400);
  EXPECT_GT(Count(picture, kRed), 400);
  // All pixels outside the blue image are still black, so neither the text nor its outline has
  // spilled over the edge.
  EXPECT_EQ(Count(picture, kBlack), 540 * 960 - 200 * 100);
  EXPECT_EQ(support::OffscreenRenderer().Draw().canvas_calls, 1);
}

TEST_F(Drawing, AnInsetCameraShowsBetweenTheElementsAroundIt) {
  Camera& inset = root.AddChild("inset").Add<Camera>();
  inset.inset = inset.orthographic = true;
  // Far from the main camera's view, so the red tile can reach the picture only through the inset.
  inset.Owner().SetPose({900, 10, 0}, Euler(90, 0, 0));
  Show(Tile(5, kRed), {900, 0, 0});
  Element<Image>(canvas, {}, {1000, 1000}, kBlue);
  Element<CameraView>(canvas, {}, {800, 800}, kWhite).camera = inset;
  Element<Image>(canvas, {}, {100, 100}, kGreen);
  const Bitmap picture = Picture();
  EXPECT_THAT(At(picture, {270, 480}), Shows(kGreen));
  EXPECT_THAT(At(picture, {350, 480}), Shows(kRed));
  // This pixel is 150 from the centre, inside the view's 200 but beyond the red tile. Where the
  // inset camera sees nothing, the element behind shows through.
  EXPECT_THAT(At(picture, {420, 480}), Shows(kBlue));
}

TEST_F(Drawing, MoreSpritesThanTheAtlasHoldsAreAllDrawn) {
  constexpr int kCount = 6;
  for (int i = 0; i < kCount; ++i) {
    const Color color = i % 2 == 0 ? kRed : kGreen;
    // Each image lies 10 pixels further left than the one before and covers all of it but a strip
    // at the right edge. The first ends at x = 520, so the samples at 515, 505 and so on each hit
    // the strip of one image.
    Element<Image>(canvas, {i * -20, 0}, {1000, 1000}, kWhite).sprite =
        Sprite(700, 700, [color](Bitmap& bitmap) { bitmap.Fill([](Vec2) { return -1.0F; }, color); });
  }
  const Bitmap picture = Picture();
  for (int i = 0; i < kCount; ++i) EXPECT_THAT(At(picture, {515 - i * 10, 480}), Shows(i % 2 == 0 ? kRed : kGreen));
}

TEST(Portrait, ShowsTheTopOfAMeshInsideAnOutline) {
  const Bitmap picture = Portrait(Tile(1, kRed), {.yaw = 0, .pitch = 90, .size = 64, .ink = kBlue}).Pixels();
  // The middle shows the tile, a point near the edge shows the ink around it, and the corner stays
  // transparent.
  EXPECT_THAT(At(picture, {32, 32}), Shows(kRed));
  EXPECT_THAT(At(picture, {5, 32}), Shows(kBlue));
  EXPECT_EQ(picture.At(0, 0).a, 0);
}

}  // namespace
