/*
 * Assembles the canyon's scenery from simple solids, with ready-made parts from the other art
 * modules. The four shops share one builder and differ in colours and in the ware on their sign;
 * the other pieces stand alone. Each call builds a new model and keeps no state. Many positions
 * are worked out from the neighbouring solid, so a changed size usually means moving what rests on
 * it or joins it.
 */
#include "content/art/frontier.h"

#include "content/art/architecture.h"
#include "content/art/items.h"
#include "content/art/nature.h"
#include "content/art/palette.h"
#include "content/art/props.h"

namespace content::frontier {
namespace {

using namespace palette;
using namespace architecture;

/// A shop 6.5 wide with a tall front, a porch, and its ware on a sign.
Model FalseFront(Color wall, Color trim, const Model& ware) {
  // Up to `AsProp`, the shop is laid out with its front toward +z.
  Facade shop;
  Model& body = shop.body;
  body.Add(House({{5.8F, 3.4F, 4}, wall.Shaded(0.85F), kWoodDark, kWoodDark, 1.3F}), {0, 0, -1});
  // Ten planks of 0.55 at steps of 0.56 leave thin gaps between them and end at 5.59, just under
  // the raised middle part at 5.6.
  body.Block({0, 0, 1.3F}, {6.5F, 0.55F, 0.3F}, wall).Repeat(10, {0, 0.56F, 0}).Mottle(0.025F);
  body.Block({0, 5.6F, 1.3F}, {3.4F, 0.9F, 0.3F}, wall);
  body.Box({0, 6.55F, 1.3F}, {3.8F, 0.22F, 0.6F}, trim);
  body.Box({2.55F, 5.65F, 1.3F}, {1.8F, 0.22F, 0.6F}, trim).MirrorX();
  body.Add(Emblem(ware, kWoodDark, 1), {0, 5.1F, 1.9F});

  // The porch floor is 0.3 high, which is why the doorway and the barrel start at y 0.3.
  body.Block({0, 0, 2.2F}, {6.5F, 0.3F, 1.8F}, kWood).Paint(engine::kUp, kWoodLight);
  body.Add(Awning(6.5F, 1.2F, wall), {0, 3.8F, 1.45F});
  body.Block({3, 0, 2.5F}, {0.22F, 3.4F, 0.22F}, trim).MirrorX();
  AddDoorway(body, {0, 0.3F, 1.45F}, {1.3F, 2}, kWoodDark);
  for (const float x : {-2.0F, 2.0F}) AddWindow(shop, {x, 1.5F, 1.45F}, {1, 1});
  body.Add(Barrel(kWood), {2.2F, 0.3F, 2.5F}).Scale(0.8F);
  return AsProp(shop);
}

}  // namespace

Model Saloon() { return FalseFront(kCrimson, kCream, items::Meat()); }
Model Bank() { return FalseFront(kDenim, kGold, items::Coin()); }
Model Store() { return FalseFront(kTeal, kCream, items::Corn()); }
// Lightened, as the doorway and the sign use plain `kWoodDark` and would not stand out from a
// front of the same colour.
Model AssayOffice() { return FalseFront(kWoodDark.Shaded(1.2F), kWoodLight, items::Diamond()); }

Model Wagon() {
  Model model;
  model.Block({0, 0.9F, 0}, {2.2F, 0.9F, 4.6F}, kTeal);
  model.Rod({0, 2.2F, -2.1F}, {0, 2.2F, 2.1F}, 1.35F, kCream, 8).Paint(engine::kForward, kInk).Mottle(0.03F);
  // Hoops 0.05 wider in radius than the canvas. Steps of 1.42 put their centres near -1.42, 0 and
  // 1.42, evenly about the middle.
  model.Rod({0, 2.2F, -1.5F}, {0, 2.2F, -1.35F}, 1.4F, kDirt, 8).Repeat(3, {0, 0, 1.42F});
  props::AddWheels(model, 1.5F, 0.7F);
  props::AddWheels(model, -1.4F, 0.9F);
  return model;
}

Model Hoodoo() {
  Model model;
  // Each band starts with the radius and height at which the one below ends, such as 1.1 at 1.6.
  // Change such a rim in both bands, or a ledge or gap opens between the colours.
  model.Lathe({}, {{1.7F, 0}, {1.1F, 1.6F}}, kRust.Shaded(0.85F), 6);
  model.Lathe({}, {{1.1F, 1.6F}, {1.2F, 2.3F}}, kSand, 6);
  model.Lathe({}, {{1.2F, 2.3F}, {0.6F, 4}}, kRust, 6);
  model.Lathe({}, {{0.6F, 4}, {1.6F, 4.4F}, {1.2F, 5.2F}}, kCrimson.Shaded(0.8F), 6);
  model.All().Roughen(0.18F).Mottle();
  return model;
}

Model RockArch() {
  constexpr int kStones = 9;
  Model model;
  for (int i = 0; i < kStones; ++i) {
    // Dividing by one less than the count puts a stone at both ends: the angle runs from 0 to pi
    // in steps of 22.5 degrees, with the fifth stone at the top, at y 9.
    const float angle = engine::kPi * static_cast<float>(i) / (kStones - 1);
    // 3 thick at the feet, thinning to 1.9 at the top.
    const float girth = 3 - 1.1F * std::sin(angle);
    model
        .Lathe({0, 1 + 8 * std::sin(angle), kArchFootApart / 2 * std::cos(angle)},
               {{0.85F * girth, -2.1F}, {girth, 0}, {0.85F * girth, 2.1F}}, i % 2 == 0 ? kRust : Color::Hex(0xd98650),
               6)
        .Turn({-angle * 180 / engine::kPi, 0, 0});
  }
  model.All().Roughen(0.3F).Mottle();
  return model;
}

Model Palm() {
  const Vec3 crown{0, 5.6F, 0.9F};
  // Built about their own origin, so that `Around` spreads them about the crown and not about the
  // foot of the leaning trunk.
  Model fronds;
  fronds.Polygon({{0, 0, 0}, {-0.7F, 0.5F, 1.5F}, {0, 0.8F, 1.6F}, {0.7F, 0.5F, 1.5F}}, kLeaf).Around(7);
  // The drooping tip, half of it mirrored. It shares two corners with the leaf above, so move them
  // together.
  fronds.Polygon({{-0.7F, 0.5F, 1.5F}, {0, -0.6F, 3.3F}, {0, 0.8F, 1.6F}}, kLeafDark).MirrorX().Around(7);
  fronds.Ball({0, -0.2F, 0.4F}, 0.3F, kWoodDark, 4).Around(3);
  Model model;
  model.Rod({}, {0, 3, 0.2F}, 0.42F, kWood, 5);
  model.Rod({0, 2.9F, 0.2F}, crown, 0.33F, kWood, 5);
  model.Add(fronds, crown).Mottle(0.08F);
  return model;
}

Model Ribcage() {
  Model model;
  model.Rod({0, 0.3F, -3.4F}, {0, 0.4F, 2.4F}, 0.26F, kCream, 5);
  for (const float z : {-2.2F, -1.1F, 0.0F, 1.1F}) {
    // Ribs shrink away from the middle: 1.1 at z 0, about 0.84 at z -2.2.
    const float size = 1.1F - 0.12F * std::abs(z);
    model.Rod({0, 0.3F, z}, Vec3(1.4F * size, size, z), 0.17F, kCream, 4).MirrorX();
    // Rises from just below the end of the rod, to cover the joint, and leans inward by 18
    // degrees.
    model.Lathe(Vec3(1.4F * size, 0.9F * size, z), {{0.2F, 0}, {0.05F, 1.7F * size}}, kCream, 4)
        .Turn({0, 0, 18})
        .MirrorX();
  }
  model.Add(nature::Bones(), {0, 0, 3.1F}).Scale(2.6F);
  return model;
}

Model CutStone() {
  const Color stone = kCream.Shaded(0.86F);
  Model model;
  model.Rounded({0, 0.65F, 1}, {2, 1.3F, 1.9F}, 0.12F, stone).MirrorZ();
  // Its underside is at 1.3, the top of the two lower stones, and it bridges the gap of 0.1
  // between them.
  model.Rounded({0, 1.9F, -0.2F}, {1.7F, 1.2F, 1.9F}, 0.12F, stone.Shaded(1.08F)).Turn({0, 12, 0});
  model.Add(items::Pickaxe(), {1.4F, 0.35F, 0.9F}).Turn({0, 0, 20});
  return model;
}

Model QuarryFace() {
  Model model;
  for (int step = 0; step < 3; ++step) {
    const auto level = static_cast<float>(step);
    for (int i = 0; i < 4; ++i) {
      // Lowers some tops to break up the steps: the outer two blocks of the first, the third of
      // the second and the second of the third.
      const float sunk = (i + step) % 3 == 0 ? 0.9F : 0;
      const float height = 2.2F * (level + 1) - sunk;
      // Every block reaches down to the ground, so a sunk one only loses height at its top. The
      // steps are 2.5 apart and 2.6 deep, which closes the joints between them.
      model.Rounded({2.5F - 2.5F * level, height / 2, 3 * static_cast<float>(i) - 4.5F}, {2.6F, height, 3}, 0.15F,
                    kCream.Shaded(0.72F + 0.04F * static_cast<float>((i + 2 * step) % 4)));
    }
  }
  model.Beam({4.6F, 0, 1.1F}, {3.7F, 2.7F, 1.1F}, 0.14F, kWood).Repeat(2, {0, 0, 0.8F});
  // The rungs climb at the slope of the rails, 0.19 inward for 0.57 up, as the rails go 0.9 for
  // 2.7.
  model.Box({4.45F, 0.45F, 1.5F}, {0.12F, 0.12F, 0.8F}, kWood).Repeat(4, {-0.19F, 0.57F, 0});
  return model;
}

Model Derrick() {
  const Vec3 tip{0, 7, 3.8F};
  Model model;
  model.Block({}, {2.6F, 0.5F, 2.6F}, kWoodDark);
  model.Block({}, {0.5F, 6, 0.5F}, kWood);
  model.Beam({0, 0.4F, 1.2F}, {0, 3, 0}, 0.28F, kWood).Around(4);
  model.Beam({0, 1.5F, 0}, tip, 0.38F, kWoodLight);
  model.Rod({0, 6, 0}, tip, 0.06F, kInk, 3);
  model.Rod(tip, tip - Vec3(0, 2.4F, 0), 0.06F, kInk, 3);
  // The stone's top is at 0.05 above the rope's lower end, so the rope runs into it.
  model.Rounded(tip - Vec3(0, 2.9F, 0), {1.4F, 1.1F, 1.6F}, 0.1F, kCream.Shaded(0.9F));
  return model;
}

}  // namespace content::frontier
