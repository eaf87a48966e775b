/*
 * Assembles the shared parts of buildings from simple solids. Functions that return a `Model`
 * mostly start from an empty one at the origin, while the `Add...` functions append to what the
 * caller passes in. Windows and lanterns write to both halves of a `Facade`: solid material goes
 * into `body` and the glow into `lights`, so the glow can be shown apart. `AsProp` joins the
 * halves, so it has to come after the last part is added.
 */
#include "content/art/architecture.h"

#include <algorithm>

#include "content/art/model.h"
#include "content/art/palette.h"
#include "engine/math/math.h"

namespace content::architecture {

using namespace palette;

Model House(const HouseStyle& style) {
  const Vec3 size = style.size;
  const bool turned = style.ridge == Ridge::kTowardFront;
  // Gable and roof are laid out with the ridge along x. For a ridge toward the front, width and
  // depth swap here and the quarter turn swaps them back, so the roof still covers the walls.
  const Vec2 plan = turned ? Vec2(size.z, size.x) : Vec2(size.x, size.z);
  const Vec3 turn{0, turned ? 90 : 0, 0};
  const float overhang = 0.45F;

  Model model;
  model.Block({}, {size.x + 0.4F, 0.35F, size.z + 0.4F}, kStone).Mottle();
  model.Block({}, size, style.wall);
  model.Block({size.x / 2 - 0.1F, 0, size.z / 2 - 0.1F}, {0.36F, size.y, 0.36F}, style.trim).MirrorX().MirrorZ();
  model.Gable({0, size.y, 0}, {plan.x, style.rise, plan.y}, style.wall).Turn(turn);
  // The eaves reach past the wall at the gable's own slope, so they must start lower. With a rise
  // of 2.2 over a depth of 4.6, the drop is 2.2 * 0.45 / 2.3 = 0.43, and the roof stays parallel
  // to the gable, 0.12 above it.
  const float drop = style.rise * overhang / (plan.y / 2);
  model.Roof({0, size.y - drop + 0.12F, 0}, {plan.x + 0.6F, style.rise + drop, plan.y + 2 * overhang}, style.roof)
      .Turn(turn);
  return model;
}

void AddWindow(Facade& facade, Vec3 center, Vec2 size) {
  // The frame's face is 0.08 out from the wall, and the layers follow at 0.1, 0.13 and 0.16. The
  // lit pane therefore hides the dark one when shown, and the bars stay in front of both.
  facade.body.Box(center, {size.x + 0.3F, size.y + 0.3F, 0.16F}, kCream);
  facade.body.Decal(center + Vec3(0, 0, 0.1F), size, kSlate);
  facade.lights.Decal(center + Vec3(0, 0, 0.13F), size, kLamplight).Glow();
  facade.body.Decal(center + Vec3(0, 0, 0.16F), {0.1F, size.y}, kWoodDark);
  facade.body.Decal(center + Vec3(0, 0, 0.16F), {size.x, 0.1F}, kWoodDark);
}

void AddDoorway(Model& model, Vec3 base, Vec2 size, Color color) {
  model.Block(base, {size.x + 0.4F, size.y + 0.2F, 0.2F}, kCream);
  model.Decal(base + Vec3(0, size.y / 2, 0.13F), size, color);
  model.Decal(base + Vec3(size.x * 0.3F, size.y / 2, 0.16F), {0.2F, 0.2F}, kGold);
  model.Block(base + Vec3(0, 0, 0.3F), {size.x + 0.6F, 0.25F, 0.8F}, kStone);
}

Model AsProp(Facade facade) {
  // The lights must join before the turn, or they would stay facing +z. The facade is a copy, so
  // the caller's own keeps its halves apart.
  facade.body.Add(facade.lights);
  facade.body.All().Turn({0, 90, 0});
  return facade.body;
}

void AddLantern(Facade& facade, Vec3 at) {
  facade.body.Block(at, {0.34F, 0.5F, 0.34F}, kSlate);
  // The glow is wider than the slate block and encloses its sides, so the lantern looks dark as
  // soon as `lights` is hidden.
  facade.lights.Block(at + Vec3(0, 0.04F, 0), {0.42F, 0.44F, 0.42F}, kLamplight).Glow();
  facade.body.Cone(at + Vec3(0, 0.5F, 0), 0.42F, 0.3F, kInk, 4);
}

Model Awning(float width, float depth, Color color) {
  // An odd count gives both outer stripes the main colour.
  constexpr int kStripes = 7;
  const float stripe = width / kStripes;
  Model model;
  for (int i = 0; i < kStripes; ++i) {
    // Centres of the stripes: a width of 7 gives -3, -2 and so on up to 3.
    const float x = stripe * (static_cast<float>(i) + 0.5F) - width / 2;
    const Color cloth = i % 2 == 0 ? color : kCream;
    const Vec3 edge{x, -0.35F * depth, depth};
    model.Beam({x, 0, 0}, edge, {stripe, 0.1F}, cloth);
    model.Decal(edge + Vec3(0, -0.16F, 0.03F), {stripe, 0.36F}, cloth);
  }
  return model;
}

Model Emblem(const Model& thing, Color color, float radius) {
  Model model;
  model.Rod({0, 0, -0.15F}, {0, 0, 0.05F}, radius, kCream, 10);
  model.Rod({}, {0, 0, 0.1F}, radius * 0.85F, color, 10);
  model.Add(thing, {0, 0, 0.3F}).Scale(radius * 1.25F);
  model.All().Turn({-32, 0, 0});
  return model;
}

Model Chimney(float height) {
  Model model;
  model.Block({}, {1, height, 1}, kStone, {0.8F, 0.8F}).Mottle();
  model.Block({0, height, 0}, {1.05F, 0.3F, 1.05F}, kSlate);
  model.Block({0, height + 0.05F, 0}, {0.6F, 0.28F, 0.6F}, kInk);
  return model;
}

Model Counter(float width, Color color) {
  Model model;
  model.Block({}, {width - 0.3F, 1.2F, 0.8F}, color);
  model.Block({0, 1.2F, 0}, {width, 0.18F, 1.15F}, kWoodLight);
  return model;
}

Model Crate(float size, Color color) {
  Model model;
  model.Block({}, {0.92F, 0.95F, 0.92F}, color);
  model.Block({}, {1, 0.16F, 1}, color.Shaded(0.75F)).Repeat(2, {0, 0.76F, 0});
  model.Decal({0, 0.46F, 0.475F}, {1.05F, 0.15F}, color.Shaded(0.75F)).Turn({0, 0, 38});
  model.All().Scale(size);
  return model;
}

Model Barrel(Color color) {
  Model model;
  model.Lathe({}, {{0.45F, 0}, {0.58F, 0.6F}, {0.45F, 1.25F}}, color, 7)
      .Paint(engine::kUp, color.Shaded(1.2F))
      .Mottle();
  model.Cylinder({0, 0.52F, 0}, 0.6F, 0.16F, kSlate, 7);
  return model;
}

Model Flag(float height, Color color) {
  Model model;
  model.Block({}, {0.16F, height, 0.16F}, kWoodDark);
  model.Ball({0, height, 0}, 0.2F, kGold, 4);
  model.Extrude({0.5F, height - 0.65F, 0}, {{1.2F, 0}, {-0.45F, 0.5F}, {-0.45F, -0.5F}}, 0.08F, color);
  return model;
}

Model RedCross() {
  Model model;
  model.Box({}, {1, 0.34F, 0.16F}, kRed);
  // Slightly deeper than the crossbar, so that the two front faces don't coincide and flicker
  // where they cross.
  model.Box({}, {0.34F, 1, 0.18F}, kRed);
  return model;
}

Model Stake(float height, Color color) {
  Model model;
  // The tip takes 0.65 of the height, so `height` has to be greater than that: 2 gives a shaft of
  // 1.35.
  model.Cylinder({}, 0.54F, height - 0.65F, color, 5).Mottle();
  model.Cone({0, height - 0.65F, 0}, 0.54F, 0.65F, kWoodLight, 5);
  return model;
}

void AddRailing(Model& model, Vec3 from, Vec3 to, Color color) {
  // Rounding down stretches the spans to fit: a run of 10 gets 4 spans of 2.5 and so 5 posts.
  // Below 2.4 the quotient is 0, and the minimum of 1 prevents a division by zero in the step
  // between posts.
  const int spans = std::max(1, static_cast<int>(engine::Distance(from, to) / 2.4F));
  model.Block(from, {0.26F, 1.4F, 0.26F}, color.Shaded(0.9F))
      .Repeat(spans + 1, (to - from) / static_cast<float>(spans));
  model.Beam(from + Vec3(0, 0.55F, 0), to + Vec3(0, 0.55F, 0), 0.17F, color).Repeat(2, {0, 0.55F, 0});
}

Model ChestBody(Color color, Color bands) {
  Model model;
  model.Block({}, kChestSize, color, {1.1F, 1.1F}).Paint(engine::kUp, kGold);
  model.Block({0.85F, 0, 0}, {0.32F, 1.22F, 1.7F}, bands, {1, 1.1F}).MirrorX();
  model.Box({0, 0.95F, 0.9F}, {0.5F, 0.55F, 0.2F}, kGold);
  model.Decal({0, 0.92F, 1.01F}, {0.14F, 0.26F}, kInk);
  return model;
}

Model ChestLid(Color color, Color bands) {
  Model model;
  // Centred 0.9 in front of the hinge, which cancels the -0.9 of `kChestHinge` and brings the lid
  // over the middle of the body.
  model.Block({0, 0, 0.9F}, {2.6F, 0.7F, 1.85F}, color.Shaded(1.12F), {1, 0.5F});
  model.Block({0.85F, 0, 0.9F}, {0.34F, 0.77F, 1.98F}, bands, {1, 0.52F}).MirrorX();
  return model;
}

}  // namespace content::architecture
