/*
 * Builds low-poly plants, rocks and ground markings, each function returning by value a Model made
 * from a few simple solids. Callers pass the main colours, while second tones come from Shaded or
 * from the palette. Calls chained on a shape affect that shape alone, whereas All() takes in what
 * the model holds at that moment, so its place in a function matters. Some builders start from
 * another's result, as OreRock does from Boulder and LilyPad from Blotch, so reshaping one also
 * reshapes the other.
 */
#include "content/art/nature.h"

#include "content/art/palette.h"
#include "engine/math/random.h"

namespace content::nature {

using namespace palette;

namespace {

/// A flat pentagon that looks up.
Piece AddSpot(Model& model, Vec3 center, float radius, Color color) {
  std::vector<Vec3> corners;
  // Turning the forward vector in steps of 72 degrees spaces the corners evenly at the centre's
  // height. The order of the corners decides which side the face shows, so reversing the angles
  // would make it look down.
  for (const float degrees : {0, 72, 144, 216, 288})
    corners.push_back(center + engine::Euler(0, degrees, 0) * engine::kForward * radius);
  return model.Polygon(corners, color);
}

}  // namespace

// The tiers overlap so that no gap shows: the trunk ends at 1.5 inside a cone that spans 1.2 to
// 4.4, the next spans 3 to 5.8 and the tip 4.7 to 7.2. They grow lighter toward the top.
Model Pine(Color color) {
  Model model;
  model.Cylinder({}, 0.5F, 1.5F, kWoodDark, 4);
  model.Cone({0, 1.2F, 0}, 2.8F, 3.2F, color.Shaded(0.9F), 7).Mottle();
  // The turn keeps the edges of this tier from lining up with those of the tip, which has six
  // sides too.
  model.Cone({0, 3, 0}, 2.15F, 2.8F, color, 6).Turn({0, 20, 0}).Mottle();
  model.Cone({0, 4.7F, 0}, 1.45F, 2.5F, color.Shaded(1.1F), 6).Mottle();
  return model;
}

Model Oak(Color color) {
  Model model;
  model.Cylinder({}, 0.55F, 2.6F, kWoodDark, 4);
  // Squashing the ball to 0.85 puts its top at 4.1 + 2.6 * 0.85 = 6.31 and its underside at 1.89,
  // low enough to swallow the end of the trunk at 2.6.
  model.Ball({0, 4.1F, 0}, 2.6F, color, 7).Scale({1, 0.85F, 1}).Roughen(0.3F).Mottle();
  model.Ball({1.5F, 3.1F, 1.2F}, 1.6F, color.Shaded(1.08F), 5).Roughen(0.2F).Mottle();
  return model;
}

Model Bush(Color color) {
  Model model;
  // Each profile pair is a radius and a height above the start point, so a last radius of 0 closes
  // the shape in a tip. FloweringBush places its blossoms by these numbers.
  model.Lathe({}, {{1.55F, 0}, {1.2F, 1.2F}, {0, 1.8F}}, color, 6).Roughen(0.2F).Mottle();
  model.Lathe({0.7F, 0, 1.3F}, {{1, 0}, {0.8F, 0.8F}, {0, 1.15F}}, color.Shaded(1.1F), 5).Mottle();
  return model;
}

Model Boulder(Color color) {
  Model model;
  // The profile starts below zero to sink the foot into the ground.
  model.Lathe({}, {{1.4F, -0.2F}, {1.5F, 0.7F}, {0.8F, 1.5F}}, color, 6).Roughen(0.3F).Mottle();
  model.Lathe({1.1F, 0, -1.2F}, {{0.7F, -0.1F}, {0.45F, 0.6F}}, color.Shaded(0.9F), 5).Roughen(0.1F);
  return model;
}

Model Cactus() {
  Model model;
  model.Lathe({}, {{0.55F, 0}, {0.6F, 3.4F}, {0.25F, 3.9F}}, kCactus, 5).Mottle();
  model.Box({0, 1.6F, 0.8F}, {0.55F, 0.55F, 1.2F}, kCactus);
  // A Box is centred on its position and a Block stands on it, so this upright part rises from
  // 1.6, the middle of the arm, to 3.
  model.Block({0, 1.6F, 1.25F}, {0.6F, 1.4F, 0.6F}, kCactus, {0.7F, 0.7F});
  model.Box({0, 2.2F, -0.7F}, {0.5F, 0.5F, 1}, kCactus);
  model.Block({0, 2.2F, -1.1F}, {0.55F, 1, 0.55F}, kCactus, {0.7F, 0.7F}).Paint(engine::kUp, kPink);
  return model;
}

Model Butte(Color rock, Color top) {
  Model model;
  // Neighbouring bands repeat the same radius and height where they meet, {4.1, 2.6} and {4.2,
  // 3.8}. Change both copies together or a step opens in the wall.
  model.Lathe({}, {{4.9F, -0.3F}, {4.1F, 2.6F}}, rock.Shaded(0.88F), 6);
  model.Lathe({}, {{4.1F, 2.6F}, {4.2F, 3.8F}}, engine::Lerp(rock, top, 0.55F), 6);
  model.Lathe({}, {{4.2F, 3.8F}, {3.9F, 6.3F}, {3.2F, 7}}, rock, 6).Paint(engine::kUp, top);
  // Runs once all three bands exist. A band added after this line would stay smooth and evenly
  // coloured.
  model.All().Roughen(0.4F).Mottle(0.03F);
  return model;
}

Model Stalagmite(Color color) {
  Model model;
  model.Lathe({}, {{1.1F, 0}, {0.5F, 1.6F}, {0, 3.6F}}, color, 5).Roughen(0.15F).Mottle();
  model.Cone({0.6F, 0, 1.1F}, 0.7F, 1.9F, color.Shaded(1.1F), 5);
  return model;
}

Model Crystals(Color color) {
  const std::vector<Vec2> shard{{0.3F, 0}, {0.48F, 1.7F}, {0, 2.5F}};
  Model model;
  model.Lathe({}, shard, color, 4).Scale(1.25F);
  // Turn comes before Around, so the lean is copied with the shard and each of the three tilts in
  // its own direction.
  model.Lathe({0, 0, 0.4F}, shard, color.Shaded(0.85F), 4).Scale(0.75F).Turn({35, 0, 0}).Around(3);
  model.All().Mottle(0.2F).Glow();
  return model;
}

Model Birch(Color color) {
  Model model;
  model.Lathe({}, {{0.38F, 0}, {0.26F, 3.4F}}, kCream, 4);
  model.Lathe({0, 2.6F, 0}, {{0.9F, 0}, {2, 1.2F}, {1.6F, 3.1F}, {0, 4.6F}}, color, 6).Roughen(0.25F).Mottle(0.07F);
  return model;
}

Model Sapling(Color color) {
  Model model;
  model.Cone({0, 0.1F, 0}, 1.5F, 2, color.Shaded(0.95F), 6).Mottle();
  model.Cone({0, 1.3F, 0}, 1, 1.8F, color.Shaded(1.1F), 5).Mottle();
  return model;
}

Model FloweringBush(Color color, Color blossom) {
  Model model = Bush(color);
  model.Cone({0, 1.25F, 0.95F}, 0.3F, 0.3F, blossom, 4).Turn({35, 0, 0}).Around(4);
  model.Cone({0.2F, 1.7F, 0}, 0.3F, 0.25F, blossom, 4);
  return model;
}

Model Crag(Color rock) {
  Model model;
  model.Lathe({}, {{4, -0.3F}, {3.3F, 3}, {2.6F, 5.6F}, {1.2F, 7}}, rock, 6).Roughen(0.6F).Mottle(0.1F);
  model.Lathe({2, 0, 2}, {{2.2F, -0.3F}, {1.5F, 3}, {0, 4.4F}}, rock.Shaded(1.12F), 5).Roughen(0.3F).Mottle(0.08F);
  return model;
}

Model OreRock(Color rock, Color ore) {
  Model model = Boulder(rock);
  // The ore starts inside the stone, at radius 0.9 where Boulder is about 1.3 wide, so only the
  // tilted points stick out. Glow is chained on the ore alone and leaves the rock dull.
  model.Cone({0, 0.9F, 0.9F}, 0.36F, 0.8F, ore, 4).Turn({40, 0, 0}).Around(3).Mottle(0.2F).Glow();
  return model;
}

Model Toadstool(Color cap) {
  Model model;
  model.Lathe({}, {{0.5F, 0}, {0.28F, 1.8F}}, kSteel, 5);
  // The whole cap starts in the darker shade, then Paint gives the faces that look up the full
  // colour, which leaves the underside dim.
  model.Lathe({0, 1.6F, 0}, {{1.4F, 0}, {1, 0.6F}, {0, 0.95F}}, cap.Shaded(0.75F), 7)
      .Paint(engine::kUp, cap)
      .Mottle(0.08F)
      .Glow();
  model.Cone({0, 2.3F, 0.6F}, 0.22F, 0.14F, engine::kWhite, 4).Turn({20, 0, 0}).Around(3).Glow();
  return model;
}

// Two cones without a trunk or mottling save faces, with 11 sides against 19 in the cones of Pine.
// The top stays at 7.2, so both trees are equally tall.
Model FarPine(Color color) {
  Model model;
  model.Cone({0, 0.3F, 0}, 3, 4.4F, color.Shaded(0.9F), 6);
  model.Cone({0, 3.2F, 0}, 2, 4, color.Shaded(1.06F), 5);
  return model;
}

Model FarOak(Color color) {
  Model model;
  // One solid replaces trunk and crown. It starts 1 above the ground and ends at 6.3, level with
  // the top of Oak.
  model.Lathe({}, {{2.4F, 1}, {2.7F, 4.4F}, {0, 6.3F}}, color, 5).Mottle();
  return model;
}

Model FarCrag(Color rock) {
  Model model;
  model.Lathe({}, {{4.2F, 0}, {2.6F, 5}, {0, 7}}, rock, 5).Roughen(0.6F).Mottle(0.1F);
  return model;
}

Model FarRock(Color rock, Color top) {
  Model model;
  // Paint picks the upward faces before Roughen moves the corners, while the top is still level.
  model.Lathe({}, {{4.6F, 0}, {3.4F, 7}}, rock, 5).Paint(engine::kUp, top).Roughen(0.5F);
  return model;
}

Model Grass(Color color) {
  Model model;
  model.Cone({0, 0, 0.22F}, 0.2F, 1.05F, color, 3).Turn({28, 0, 0}).Around(3).Mottle(0.08F);
  model.Cone({}, 0.17F, 1.25F, color.Shaded(1.12F), 3);
  return model;
}

Model Reeds() {
  Model model;
  model.Cone({0, 0, 0.25F}, 0.14F, 1.7F, kLeafDark, 3).Turn({12, 0, 0}).Around(3);
  model.Cylinder({0, 1.3F, 0}, 0.13F, 0.6F, kWoodDark, 3);
  model.Cone({}, 0.08F, 2.2F, kLeaf, 3);
  return model;
}

Model PricklyPear() {
  Model model;
  model.Lathe({}, {{0.35F, 0}, {0.52F, 0.45F}, {0.2F, 0.85F}}, kCactus, 5).Paint(engine::kUp, kPink).Mottle(0.08F);
  return model;
}

Model Shards(Color color) {
  Model model;
  model.Lathe({}, {{0.16F, 0}, {0.26F, 0.5F}, {0, 0.85F}}, color, 3).Turn({12, 0, 0});
  model.Cone({0.3F, 0, -0.2F}, 0.18F, 0.45F, color.Shaded(0.8F), 3);
  model.All().Mottle(0.25F).Glow();
  return model;
}

Model Blotch(Color color, float radius) {
  Model model;
  // Lifted 0.03 so that it does not share a plane with the ground and flicker.
  AddSpot(model, {0, 0.03F, 0}, radius, color);
  model.All().Scale({1.25F, 1, 0.85F});
  return model;
}

Model Flagstone(Color color, float radius, int variant) {
  // Seeding from the variant gives the same slab for the same number. The order of the draws
  // matters as well: adding or moving one changes the slabs.
  engine::Random chance(variant + 1);
  std::vector<Vec3> corners;
  for (const float side : {0.0F, 90.0F, 180.0F, 270.0F}) {
    // Each quarter turn gets two corners from ranges that do not overlap, so the angles always
    // rise and the outline cannot cross itself. With side 90 they fall within 112 to 130 and 140
    // to 158 degrees.
    for (const float degrees : {chance.Range(22.0F, 40.0F), chance.Range(50.0F, 68.0F)})
      corners.push_back(engine::Euler(0, side + degrees, 0) * Vec3(0, 0.035F, radius * chance.Range(0.92F, 1.02F)));
  }
  Model model;
  model.Polygon(corners, color);
  return model;
}

Model Crack(Color color, bool glowing) {
  const Vec3 bend{0.25F, 0.03F, 0.7F};
  const Vec3 half_width{0.08F, 0, 0};
  Model model;
  model.Polygon({{0.1F, 0.03F, 0}, {-0.1F, 0.03F, 0}, bend - half_width, bend + half_width}, color);
  // Starts from the two points where the first polygon ended, in swapped order, so the parts meet
  // without a gap and face the same way.
  model.Polygon({bend + half_width, bend - half_width, {-0.1F, 0.03F, 1.5F}}, color);
  // Copies both parts of the arm at once. Glow follows, so that it covers the copies too.
  model.All().Around(3);
  if (glowing) model.All().Glow();
  return model;
}

Model Planks(Color color) {
  Model model;
  // A decal stands upright until the turn of -90 lays it down. Boards 0.58 wide at steps of 0.67
  // leave gaps of 0.09 and cover 1.92 across.
  model.Decal({-0.67F, 0.035F, 0}, {0.58F, 1.95F}, color).Turn({-90, 0, 0}).Repeat(3, {0.67F, 0, 0});
  return model;
}

Model Litter(Color color, float width) {
  Model model;
  model.Polygon({{0, 0.02F, 0.1F}, {-width, 0.04F, 0.4F}, {0.1F, 0.05F, 0.8F}, {width, 0.04F, 0.4F}}, color);
  // Adds a copy because the model would otherwise be read while it is being extended.
  model.Add(Model(model), {0.4F, 0, -0.2F}).Turn({0, 130, 0}).Paint(color.Shaded(0.88F));
  return model;
}

Model LilyPad(bool in_flower) {
  Model model = Blotch(kLeaf, 0.6F);
  if (in_flower) model.Cone({}, 0.28F, 0.35F, kPink, 5);
  return model;
}

Model Tuft(Color color) {
  Model model;
  model.Cone({0, 0, 0.12F}, 0.13F, 0.85F, color, 3).Turn({22, 0, 0}).Around(3);
  return model;
}

Model Fern(Color color) {
  Model model;
  model.Polygon({{0, 0, 0}, {-0.32F, 0.8F, 0.7F}, {0, 0.75F, 1.45F}, {0.32F, 0.8F, 0.7F}}, color)
      .Around(6)
      .Mottle(0.1F);
  model.Cone({}, 0.3F, 1.2F, color.Shaded(1.1F), 3);
  return model;
}

Model Stump() {
  Model model;
  model.Lathe({}, {{0.85F, 0}, {0.58F, 0.25F}, {0.55F, 0.6F}}, kWoodDark, 6).Paint(engine::kUp, kWoodLight);
  return model;
}

Model Flowers(Color color) {
  Model flower;
  flower.Polygon({{0, 0, 0.1F}, {0.1F, 0, -0.1F}, {0, 0.5F, 0}}, kLeafDark).Around(2);
  AddSpot(flower, {0, 0.5F, 0}, 0.27F, color);
  Model model;
  // Negative heights sink the stems, so one flower model gives blooms at 0.5, 0.4 and 0.35.
  for (const Vec3& at : {Vec3(0, 0, 0), Vec3(0.6F, -0.1F, 0.4F), Vec3(-0.2F, -0.15F, 0.75F)}) model.Add(flower, at);
  return model;
}

Model Pebbles(Color color) {
  Model model;
  model.Lathe({}, {{0.55F, 0}, {0.33F, 0.35F}}, color, 5).Roughen(0.08F);
  model.Cone({0.6F, 0, 0.6F}, 0.3F, 0.25F, color.Shaded(0.9F), 4);
  return model;
}

Model Mushrooms(Color cap, bool glowing) {
  Model mushroom;
  mushroom.Cylinder({}, 0.14F, 0.45F, kCream, 4);
  Piece top = mushroom.Cone({0, 0.4F, 0}, 0.42F, 0.32F, cap, 6).Mottle(0.1F);
  // Must come before the mushroom is added below, so that both the large and the small one glow.
  if (glowing) top.Glow();
  Model model;
  model.Add(mushroom);
  model.Add(mushroom, {0.4F, 0, 0.55F}).Scale(0.65F);
  return model;
}

Model Bones() {
  Model model;
  model.Block({}, {0.9F, 0.35F, 0.6F}, kCream, {0.7F, 0.7F});
  // Lies at 0.36, just above the block's top at 0.35, so the two faces do not fight.
  model.Decal({0, 0.36F, 0.11F}, {0.18F, 0.13F}, kInk).Turn({-90, 0, 0}).MirrorZ();
  model.Cone({-0.3F, 0.2F, 0.2F}, 0.12F, 0.8F, kCream, 3).Turn({65, 0, 0}).MirrorZ();
  return model;
}

}  // namespace content::nature
