/*
 * Builds the scrapyard's scenery from simple shapes in world-sized units. Tyre and Scraps double
 * as parts: they are added to the stacks, the heap and the crane, then scaled or turned about the
 * spot where they were placed. Copies are made after those changes, so each inherits them.
 */
#include "content/art/junk.h"

#include "content/art/architecture.h"
#include "content/art/palette.h"

namespace content::junk {

using namespace palette;

Model Tyre() {
  Model model;
  model.Lathe({}, {{0.62F, 0}, {0.72F, 0.2F}, {0.58F, 0.38F}}, kInk.Shaded(1.9F), 7);
  // The lathe closes the tyre with a flat lid at 0.38. This nearly flat dark cone lies just above
  // it and looks like the hole.
  model.Cone({0, 0.39F, 0}, 0.34F, 0.01F, kInk.Shaded(0.6F), 7);
  return model;
}

Model Scraps(Color color) {
  Model model;
  model.Box({0, 0.14F, 0}, {1.1F, 0.08F, 0.7F}, color).Turn({12, 0, 6});
  model.Rod({0.3F, 0.12F, 0.6F}, {-0.6F, 0.12F, 0.9F}, 0.12F, kSlate, 3);
  return model;
}

Model Tyres() {
  Model model;
  // Scaling works about the tyre's foot, so the stack stays on the ground. A scaled tyre is 0.494
  // high, which fits the step of 0.5. Mottling after Repeat gives each tyre its own shades.
  model.Add(Tyre(), {0, 0, -0.9F}).Scale(1.3F).Repeat(4, {0.05F, 0.5F, -0.04F}).Mottle(0.15F);
  model.Add(Tyre(), {0.5F, 0, 0.95F}).Scale(1.3F).Repeat(2, {-0.1F, 0.5F, 0}).Mottle(0.15F);
  return model;
}

Model Drums() {
  Model model;
  for (const auto& [at, color] :
       {std::pair(Vec3(-0.5F, 0, -0.8F), kDenim), {{-0.4F, 0, 0.8F}, kRed}, {{0.9F, 0, 0}, kGold}}) {
    model.Cylinder(at, 0.72F, 1.8F, color.Shaded(0.9F), 7).Paint(engine::kUp, kSteel);
    model.Cylinder(at + Vec3(0, 0.8F, 0), 0.76F, 0.2F, kCream, 7);
  }
  return model;
}

Model Heap() {
  Model model;
  // Corners shared by neighbouring faces are pushed alike, so the rough mound keeps its surface
  // closed.
  model.Lathe({}, {{3.3F, 0}, {2.2F, 1.5F}, {0, 2.8F}}, kRust.Shaded(0.7F), 8).Roughen(0.35F).Mottle(0.2F);
  model.Add(Tyre(), {0, 0.9F, 2.4F}).Scale(1.2F).Turn({45, 0, 0}).Around(3);
  model.Box({1.4F, 1.8F, 0.9F}, {1.1F, 1.9F, 1.1F}, kCream).Turn({25, 20, 30});
  model.Box({1.6F, 1.4F, -1.3F}, {0.14F, 1.8F, 2}, kTeal).Turn({10, 30, 40});
  model.Add(architecture::Barrel(kDenim), {-0.5F, 2, -0.6F}).Turn({-35, 0, 10});
  model.Rod({0, 2, 0}, {-0.6F, 4, 1.4F}, 0.17F, kSteel, 5);
  model.Add(Scraps(kGold), {0, 1.7F, 1.6F}).Turn({30, 0, 0}).Around(2);
  return model;
}

Model Bus() {
  Model model;
  // Only the flat roof turns cream: the bevel slopes at 45 degrees, and its upward share of 0.71
  // misses Paint's limit.
  model.Rounded({0, 1.8F, -0.6F}, {3, 2.8F, 7.4F}, 0.35F, kAmber).Paint(engine::kUp, kCream.Shaded(0.9F)).Mottle(0.06F);
  model.Rounded({0, 1.1F, 3.7F}, {2.5F, 1.5F, 1.8F}, 0.3F, kRust);
  // One box spans the whole width and stands out 0.03 on either side, so each copy makes a window
  // on both.
  model.Box({0, 2.2F, -3.1F}, {3.06F, 0.85F, 1}, kSlate).Repeat(5, {0, 0, 1.25F});
  model.Box({0, 1.2F, -0.6F}, {3.08F, 0.2F, 6.6F}, kInk);
  model.Box({0.3F, 3.2F, -2}, {1.3F, 0.06F, 1.7F}, kRust).Turn({0, 20, 0});
  // Repeat adds the second axle position and MirrorX then copies both, four wheels in all.
  model.Rod({1.2F, 0.5F, -2.6F}, {1.65F, 0.5F, -2.6F}, 0.7F, kInk, 7).Repeat(2, {0, 0, 5.4F}).MirrorX();
  return model;
}

Model Crane() {
  // The jib, the cables and the load are all measured from this point, so they move together when
  // it changes.
  const Vec3 tip{1, 9, 5.5F};
  Model model;
  model.Rounded({1.3F, 0.5F, 0}, {1, 1, 4.4F}, 0.3F, kInk.Shaded(1.4F)).MirrorX();
  model.Rounded({0, 2.2F, -0.3F}, {2.8F, 2.4F, 3.4F}, 0.3F, kGold);
  model.Box({0.2F, 2.6F, 0.4F}, {2.5F, 0.9F, 1.3F}, kIce);
  model.Beam({0, 2, 1}, tip, 0.55F, kEmber);
  model.Rod({0, 3.4F, -1.6F}, tip, 0.07F, kInk, 3);
  model.Rod(tip, tip - Vec3(0, 3.2F, 0), 0.07F, kInk, 3);
  model.Lathe(tip - Vec3(0, 3.9F, 0), {{1.1F, 0}, {1.1F, 0.4F}, {0.2F, 0.8F}}, kRed);
  model.Add(Scraps(kSteel), tip - Vec3(0, 4.3F, 0)).Scale(1.7F);
  return model;
}

Model SheetFence() {
  Model model;
  float z = -2.6F;
  for (const Color sheet : {kSteel, kRust, kTeal.Shaded(0.85F)}) {
    // The step comes before the sheet is placed, so the sheets stand at z = -1.3, 0 and 1.3. Each
    // is 1.3 wide, which makes the fence 3.9 long. Heights run 2.14, 2.4 and 2.66.
    z += 1.3F;
    model.Block({0.06F * z, 0, z}, {0.16F, 2.4F + 0.2F * z, 1.3F}, sheet);
    model.Block({0.06F * z + 0.1F, 0, z - 0.3F}, {0.1F, 2.3F + 0.2F * z, 0.16F}, sheet.Shaded(0.8F))
        .Repeat(2, {0, 0, 0.6F});
  }
  return model;
}

}  // namespace content::junk
