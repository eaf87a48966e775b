/*
 * Assembles man-made props from simple solids and from ready models that Add places as parts.
 * Matching halves are described once and copied by MirrorX, MirrorZ or Around, so an edit to one
 * side reaches the other. Many positions follow from the sizes of neighbouring parts, so a changed
 * height usually means moving what rests on it. AddWheels differs from the rest in that it draws
 * into a model the caller already has.
 */
#include "content/art/props.h"

#include <array>

#include "content/art/architecture.h"
#include "content/art/items.h"
#include "content/art/nature.h"
#include "content/art/palette.h"

namespace content::props {

using namespace palette;

Model Well() {
  Model model;
  // The profile climbs the outside, crosses the rim at 1.2 and goes down the inside to 0.7, where
  // the water of the same radius closes the shaft.
  model.Lathe({}, {{1.5F, 0}, {1.5F, 1.2F}, {1.05F, 1.2F}, {1.05F, 0.7F}}, kStone).Mottle(0.08F);
  model.Cylinder({0, 0.7F, 0}, 1.05F, 0.1F, kWater);
  model.Block({0, 1, 1.3F}, {0.25F, 2.4F, 0.25F}, kWoodDark).MirrorZ();
  model.Rod({0, 2.4F, -1.5F}, {0, 2.4F, 1.5F}, 0.18F, kWoodLight, 5);
  // The roof is 3.4 long along x until the turn lays it along z, over both posts. Its base at 3.2
  // hides their tops at 3.4.
  model.Roof({0, 3.2F, 0}, {3.4F, 0.8F, 2}, kRed, 0.16F).Turn({0, 90, 0});
  return model;
}

Model Barrels() {
  Model model;
  for (const Vec3& at : {Vec3(-0.5F, 0, -0.8F), Vec3(-0.4F, 0, 0.85F), Vec3(0.9F, 0, 0)})
    model.Add(architecture::Barrel(kWood), at).Scale(1.3F);
  return model;
}

Model Crates() {
  Model model;
  model.Add(architecture::Crate(1.7F, kWoodLight), {0, 0, -0.9F});
  model.Add(architecture::Crate(1.4F, kWoodLight), {0.3F, 0, 0.9F}).Turn({0, 15, 0});
  // Rests on the first crate, whose size of 1.7 is also this height.
  model.Add(architecture::Crate(1.2F, kWoodLight), {0, 1.7F, -0.7F}).Turn({0, -20, 0});
  // The positions above are those before this final quarter turn of the whole stack.
  model.All().Turn({0, 90, 0});
  return model;
}

Model Woodpile() {
  Model model;
  for (int row = 0; row < 3; ++row) {
    const auto level = static_cast<float>(row);
    // Each row holds one log fewer and starts half a spacing further in, so its logs lie over the
    // gaps below. Row 0 has logs at -0.95, 0 and 0.95, row 1 at -0.475 and 0.475, and row 2 at 0.
    model.Add(items::Log(), {0, 0.42F + 0.76F * level, -0.95F + 0.475F * level})
        .Scale({2.4F, 1.5F, 1.5F})
        .Repeat(3 - row, {0, 0, 0.95F});
  }
  return model;
}

Model LampPost() {
  Model model;
  model.Block({}, {0.7F, 0.4F, 0.7F}, kStone, {0.7F, 0.7F});
  model.Block({}, {0.28F, 4.2F, 0.28F}, kWoodDark);
  model.Box({0, 4, 0.5F}, {0.2F, 0.2F, 1.3F}, kWoodDark);
  // The lantern hangs from its origin, so it goes at the arm's underside, 4 - 0.2 / 2 = 3.9.
  model.Add(Lantern(), {0, 3.9F, 0.95F});
  return model;
}

Model Signpost() {
  const std::vector<Vec2> arrow{{1.2F, 0}, {0.8F, 0.3F}, {-0.8F, 0.3F}, {-0.8F, -0.3F}, {0.8F, -0.3F}};
  Model model;
  model.Block({}, {0.26F, 3.1F, 0.26F}, kWoodDark);
  model.Extrude({0.18F, 2.6F, 0}, arrow, 0.12F, kWoodLight).Turn({0, 90, 6});
  model.Extrude({0.18F, 1.85F, 0}, arrow, 0.12F, kCream).Turn({0, -90, -4});
  return model;
}

Model WaterTower() {
  Model model;
  model.Beam({1.9F, 0, 1.9F}, {1.3F, 4.6F, 1.3F}, 0.34F, kWoodDark).Around(4);
  // One brace slants across a side, MirrorZ makes the crossing one, and Around repeats the pair on
  // all four sides.
  model.Beam({1.8F, 0.8F, -1.8F}, {1.4F, 3.9F, 1.4F}, 0.16F, kWood).MirrorZ().Around(4);
  model.Cylinder({0, 4.5F, 0}, 2.6F, 0.25F, kWoodDark);
  model.Cylinder({0, 4.75F, 0}, 2.1F, 2.8F, kWood, 10).Mottle(0.08F);
  // The hoops are 0.06 wider than the tank, or they would vanish inside it.
  model.Cylinder({0, 5.3F, 0}, 2.16F, 0.2F, kSlate, 10).Repeat(2, {0, 1.4F, 0});
  model.Cone({0, 7.55F, 0}, 2.6F, 1.3F, kTeal, 10);
  return model;
}

Model Bench() {
  Model model;
  model.Block({0, 0, 1.1F}, {0.9F, 0.7F, 0.2F}, kSlate).MirrorZ();
  model.Box({0, 0.75F, 0}, {1, 0.16F, 2.9F}, kWoodLight);
  model.Box({-0.5F, 1.3F, 0}, {0.14F, 0.8F, 2.9F}, kWood).Turn({0, 0, 10});
  return model;
}

Model Tent() {
  Model model;
  model.Gable({}, {4.2F, 2.9F, 4.2F}, kTeal).Paint(engine::kRight, kCream);
  // The doorway stands at 2.13, just in front of the tent's end at 4.2 / 2 = 2.1.
  model.Polygon({{2.13F, 0, 0.9F}, {2.13F, 0, -0.9F}, {2.13F, 2.2F, 0}}, kInk);
  model.Rod({-2.4F, 2.9F, 0}, {2.4F, 2.9F, 0}, 0.12F, kWoodDark, 4);
  model.Rod({2.3F, 0, 0}, {2.3F, 3.3F, 0}, 0.1F, kWoodDark, 4).MirrorX();
  return model;
}

Model FireRing() {
  Model model;
  model.Cylinder({}, 0.9F, 0.1F, kInk, 6);
  model.Lathe({0, 0, 1}, {{0.42F, 0}, {0.25F, 0.4F}}, kStone, 5).Around(7).Mottle(0.1F);
  model.Rod({0, 0.1F, 0.65F}, {0, 0.7F, 0}, 0.15F, kWoodDark, 4).Around(4);
  return model;
}

Model FallenLog() {
  Model model;
  model.Rod({0, 0.55F, -1.9F}, {0, 0.55F, 1.9F}, 0.62F, kWoodDark)
      .Paint(engine::kForward, kWoodLight)
      .Paint(-engine::kForward, kWoodLight)
      .Mottle();
  model.Rod({0, 0.8F, 0.6F}, {-0.4F, 1.6F, 0.9F}, 0.18F, kWoodDark, 4);
  model.Add(nature::Mushrooms(kRed), {0.1F, 1.05F, -0.9F});
  return model;
}

Model Bunting() {
  constexpr std::array kCloths{kRed, kGold, kTeal, kCream};
  constexpr int kFlags = 8;
  // Maps knots 0 to 8 onto -1 to 1 and bends them into a parabola, 5 high in the middle and 5.8 at
  // the poles. Knot 2 gives along = -0.5, so a height of 5.2 at z = -2.1.
  const auto rope = [](int knot) {
    const float along = 2.0F * static_cast<float>(knot) / kFlags - 1;
    return Vec3(0, 5 + 0.8F * along * along, kBuntingSpan / 2 * along);
  };
  Model model;
  model.Block({0, 0, kBuntingSpan / 2}, {0.24F, 6, 0.24F}, kCream).MirrorZ();
  for (int i = 0; i < kFlags; ++i) {
    model.Rod(rope(i), rope(i + 1), 0.05F, kWoodDark, 3);
    // The cloth hangs between two neighbouring knots with its tip 0.9 below their midpoint.
    // Colours repeat after four flags.
    model.Polygon({rope(i + 1), (rope(i) + rope(i + 1)) / 2.0F + Vec3(0.3F, -0.9F, 0), rope(i)},
                  kCloths[i % kCloths.size()]);
  }
  return model;
}

Model RailFence() {
  Model model;
  model.Block({0, 0, 1.1F}, {0.32F, 1.6F, 0.32F}, kWood).Paint(engine::kUp, kWoodLight).MirrorZ();
  model.Box({0, 0.6F, 0}, {0.16F, 0.24F, 3.6F}, kWoodLight).Repeat(2, {0, 0.6F, 0});
  return model;
}

Model PicketFence() {
  Model model;
  // Four pickets at steps of 0.6 match the rail's length of 2.4, so sections placed 2.4 apart keep
  // the spacing even across the joint.
  model.Block({0, 0, -0.9F}, {0.14F, 1.25F, 0.4F}, engine::kWhite, {1, 0.6F}).Repeat(4, {0, 0, 0.6F});
  model.Box({-0.1F, 0.7F, 0}, {0.14F, 0.2F, 2.4F}, kCream);
  return model;
}

Model StoneWall() {
  Model model;
  model.Block({0, 0, -1}, {1.1F, 0.75F, 0.98F}, kStone, {0.85F, 0.9F}).Repeat(3, {0, 0, 1});
  // The two upper stones bridge the joints between the three lower ones and start at 0.7, slightly
  // inside their tops at 0.75.
  model.Block({0, 0.7F, 0.62F}, {0.9F, 0.5F, 1.15F}, kStone.Shaded(1.15F), {0.7F, 0.8F}).MirrorZ();
  model.All().Roughen(0.09F).Mottle(0.07F);
  return model;
}

Model Hedge() {
  Model model;
  model.Rounded({0, 0.8F, 0}, {1.5F, 1.6F, 3}, 0.35F, kLeafDark)
      .Paint(engine::kUp, kLeafDark.Shaded(1.15F))
      .Roughen(0.12F)
      .Mottle();
  model.Cone({0.2F, 1.55F, -0.8F}, 0.2F, 0.22F, kRed, 4).Repeat(3, {-0.2F, 0, 0.8F});
  return model;
}

Model SteppingStones() {
  Model model;
  model.Cylinder({0.2F, 0, -0.8F}, 0.62F, 0.05F, kCream.Shaded(0.8F), 6);
  model.Cylinder({-0.2F, 0, 0.75F}, 0.55F, 0.05F, kCream.Shaded(0.74F), 5);
  return model;
}
Model Lantern() {
  Model model;
  model.Block({0, -1.05F, 0}, {0.55F, 0.75F, 0.55F}, kLamplight, {1.3F, 1.3F}).Glow();
  // The cap fills -0.3 to 0 and the glass hangs below it from -0.3 to -1.05, which keeps the
  // origin at the top.
  model.Block({0, -0.3F, 0}, {0.6F, 0.3F, 0.6F}, kSlate, {0.2F, 0.2F});
  return model;
}

// The radius is also the height of the axle, so the wheels touch the ground at 0. The axle reaches
// 0.1 beyond each wheel.
void AddWheels(Model& model, float z, float radius) {
  model.Rod({1.15F, radius, z}, {1.35F, radius, z}, radius, kWoodDark, 8).Paint(engine::kRight, kWood).MirrorX();
  model.Rod({-1.45F, radius, z}, {1.45F, radius, z}, 0.16F, kSlate, 4);
}

}  // namespace content::props
