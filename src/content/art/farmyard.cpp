/*
 * Builds farm buildings, machines and yard clutter as models in fixed dimensions. Larger pieces
 * reuse smaller ones: the cart carries `Pumpkins`, and the cottage is put together from the
 * architecture and crops modules. The windmill comes in two models, because its sails have to turn
 * separately from the tower, and `kSailHub` is where they meet. Many numbers depend on each other,
 * such as a wall's half depth and the position of what hangs on it, so they have to be changed
 * together.
 */
#include "content/art/farmyard.h"

#include "content/art/architecture.h"
#include "content/art/crops.h"
#include "content/art/palette.h"
#include "content/art/props.h"

namespace content::farmyard {

using namespace palette;

Model Barn() {
  Model model;
  model.Block({}, {7, 3.8F, 6.5F}, kRed);
  model.Gable({0, 3.8F, 0}, {7, 2.4F, 6.5F}, kRed);
  model.Roof({0, 3.6F, 0}, {7.8F, 2.75F, 7.5F}, kSlate);
  model.Block({3.45F, 0, 3.2F}, {0.35F, 3.8F, 0.35F}, kCream).MirrorZ();
  // The front wall is at x = 3.5. The door reaches 3.56 and its cream frame 3.63, so that the
  // frame stays in front.
  model.Block({3.5F, 0, 0}, {0.12F, 2.9F, 3.4F}, kRed.Shaded(0.7F));
  model.Block({3.55F, 0, 1.7F}, {0.16F, 3, 0.22F}, kCream).MirrorZ();
  model.Box({3.55F, 3, 0}, {0.18F, 0.22F, 3.62F}, kCream);
  // One diagonal and its mirror image make the cross on the door.
  model.Beam({3.56F, 0.1F, -1.6F}, {3.56F, 2.9F, 1.6F}, {0.1F, 0.2F}, kCream).MirrorZ();
  model.Box({3.52F, 4.5F, 0}, {0.12F, 1.2F, 1.2F}, kCream);
  model.Box({3.56F, 4.5F, 0}, {0.12F, 0.85F, 0.85F}, kGold).Glow();
  return model;
}

Model Haystack() {
  Model model;
  model.Lathe({}, {{1.7F, 0}, {1.75F, 1}, {1.1F, 2.3F}, {0, 2.9F}}, kHay, 7).Roughen(0.12F).Mottle();
  model.Rounded({1.2F, 0.5F, 2.1F}, {1.2F, 1, 1.8F}, 0.15F, kHay.Shaded(0.95F));
  model.Box({1.2F, 0.52F, 1.7F}, {1.24F, 1, 0.1F}, kRed).Repeat(2, {0, 0, 0.8F});
  return model;
}

Model Cart() {
  Model model;
  model.Block({0, 0.9F, 0}, {1.9F, 0.9F, 3}, kWood, {1.15F, 1.1F}).Paint(engine::kUp, kWoodDark);
  props::AddWheels(model, 0, 0.85F);
  model.Beam({0.6F, 1, 1.4F}, {0.6F, 0.1F, 3.2F}, 0.16F, kWoodDark).MirrorX();
  // The load is set at 1.6, below the top of the cart's body at 1.8, so the pumpkins look as if
  // they lie in it.
  model.Add(Pumpkins(), {0, 1.6F, 0}).Scale(0.7F);
  return model;
}

Model Pumpkins() {
  Model model;
  for (const Vec3& at : {Vec3(0.2F, 0.5F, -1), Vec3(-0.5F, 0.55F, 0.3F), Vec3(0.7F, 0.42F, 0.9F)}) {
    // Radius and height both follow from `at.y`. For 0.5 the radius is 0.7, flattened to a half
    // height of 0.525, so the pumpkin sinks 0.025 into the ground and doesn't hover.
    model.Ball(at, at.y * 1.4F, kEmber, 7).Scale({1, 0.75F, 1}).Mottle(0.08F);
    // Stalks start at 1.9 times the centre's height: 0.95 for a pumpkin whose top is at 1.025.
    model.Block(at * Vec3(1, 1.9F, 1), {0.14F, 0.3F, 0.14F}, kLeafDark);
  }
  return model;
}

Model Cottage() {
  architecture::Facade cottage;
  // The house is 4.6 deep, so its front wall lies at z = 2.3, where the door and the windows go.
  // Everything is built facing +z, and `AsProp` turns it toward +x at the end.
  cottage.body.Add(architecture::House(
      {{7, 3.2F, 4.6F}, kCream, kHay.Shaded(0.88F), kWoodDark, 2.2F, architecture::Ridge::kAcross}));
  architecture::AddDoorway(cottage.body, {0, 0.3F, 2.3F}, {1.2F, 2}, kTeal);
  for (const float x : {-2.1F, 2.1F}) {
    architecture::AddWindow(cottage, {x, 1.9F, 2.3F});
    // Two clumps, half a unit to either side of the window's middle.
    cottage.body.Add(crops::Tulips(kRed), {x - 0.5F, 0.2F, 2.8F}).Repeat(2, {1, 0, 0});
  }
  // Starts at 3.8, below the slope of the roof, so no gap shows under the chimney on the slanted
  // surface.
  cottage.body.Add(architecture::Chimney(2.4F), {2, 3.8F, -0.5F});
  return architecture::AsProp(cottage);
}

Model Silo() {
  Model model;
  model.Cylinder({}, 2.3F, 0.6F, kStone, 10);
  model.Cylinder({}, 2.05F, 7, kSteel.Shaded(1.15F), 10).Mottle(0.03F);
  model.Cylinder({0, 2, 0}, 2.12F, 0.2F, kSlate, 10).Repeat(3, {0, 2, 0});
  model.Lathe({0, 7, 0}, {{2.3F, 0}, {1.6F, 1.1F}, {0, 1.8F}}, kRed, 10);
  // Nine rungs from 1 to 1 + 8 * 0.7 = 6.6, which stops short of the roof at 7.
  model.Box({2.1F, 1, 0}, {0.14F, 0.12F, 0.9F}, kWoodDark).Repeat(9, {0, 0.7F, 0});
  return model;
}

Model Coop() {
  Model model;
  model.Block({1, 0, 1.2F}, {0.25F, 1, 0.25F}, kWoodDark).MirrorX().MirrorZ();
  model.Block({0, 0.9F, 0}, {2.4F, 1.6F, 2.8F}, kGold);
  model.Gable({0, 2.5F, 0}, {2.4F, 1, 2.8F}, kGold);
  model.Roof({0, 2.4F, 0}, {2.9F, 1.2F, 3.4F}, kRed, 0.18F);
  model.Block({1.2F, 1, 0}, {0.1F, 1.1F, 0.9F}, kInk);
  // The ramp leads from the sill of the door, 1 above the ground, down to the yard.
  model.Beam({1.2F, 1, 0}, {2.6F, 0.05F, 0}, {0.9F, 0.1F}, kWoodLight);
  return model;
}

Model Scarecrow() {
  Model model;
  model.Block({}, {0.24F, 3, 0.24F}, kWoodDark);
  model.Box({0, 2.6F, 0}, {0.4F, 0.4F, 2.4F}, kRed);
  // Turned so that the tip points inward. It ends at z = 1.1, inside the sleeve that reaches 1.2,
  // and the wide end spreads out as straw.
  model.Cone({0, 2.6F, 1.7F}, 0.32F, 0.6F, kHay, 4).Turn({-90, 0, 0}).MirrorZ();
  model.Block({0, 1.5F, 0}, {0.6F, 1.3F, 1.3F}, kRed, {1, 0.7F});
  model.Box({0.3F, 1.9F, 0.25F}, {0.06F, 0.4F, 0.4F}, kDenim);
  model.Ball({0, 3.3F, 0}, 0.55F, kDirt);
  model.Box({0.46F, 3.35F, 0.18F}, Vec3(0.14F), kInk).MirrorZ();
  model.Lathe({0, 3.65F, 0}, {{0.85F, 0}, {0.4F, 0.15F}, {0, 0.9F}}, kWoodDark, 6).Turn({0, 0, 14});
  return model;
}

Model Tractor() {
  Model model;
  model.Rounded({0, 1.5F, 1}, {1.3F, 1.2F, 2.4F}, 0.2F, kLeafDark);
  model.Block({0, 0.8F, -0.9F}, {1.5F, 0.9F, 1.6F}, kLeafDark);
  model.Block({0, 1.7F, -1.4F}, {1, 0.9F, 0.3F}, kGold);
  model.Rod({0.3F, 2, 1.5F}, {0.3F, 3.2F, 1.5F}, 0.14F, kSlate, 5);
  model.Cylinder({0, 2.3F, -0.35F}, 0.42F, 0.1F, kInk, 6).Turn({-40, 0, 0});
  // `x` is the wheel's radius and also the height of its hub, so both sizes touch the ground; `y`
  // is the position along z.
  for (const Vec2& wheel : {Vec2(1.15F, -1), Vec2(0.65F, 1.6F)}) {
    model.Rod({0.75F, wheel.x, wheel.y}, {1.35F, wheel.x, wheel.y}, wheel.x, kInk, 9).MirrorX();
    model.Rod({0.8F, wheel.x, wheel.y}, {1.4F, wheel.x, wheel.y}, wheel.x / 2, kGold).MirrorX();
  }
  return model;
}

Model HayBales() {
  Model bale;
  bale.Rod({-0.8F, 0.85F, 0}, {0.8F, 0.85F, 0}, 0.92F, kHay, 8).Paint(engine::kRight, kHay.Shaded(0.88F)).Mottle(0.04F);
  // Reaches 0.04 beyond the end of the bale, so the inner ring shows on the paler or darker face.
  bale.Rod({0, 0.85F, 0}, {0.84F, 0.85F, 0}, 0.45F, kHay, 6);
  Model model;
  model.Add(bale, {0, 0, 0.9F}).MirrorZ();
  // The lower bales lie 0.9 to either side, and the third rests in the hollow between them. Its
  // centre is about 1.71 from theirs, less than two radii of 0.92, so they press together.
  model.Add(bale, {0, 1.45F, 0});
  return model;
}

Model Beehives() {
  Model model;
  model.Block({}, {1.3F, 0.5F, 4.4F}, kWoodDark);
  model.Lathe({0, 0.5F, -1.5F}, {{0.62F, 0}, {0.68F, 0.45F}, {0.5F, 1}, {0, 1.35F}}, kGold, 6)
      .Mottle(0.1F)
      .Repeat(3, {0, 0, 1.5F});
  // Must keep the same start and step along z as the hives, or the entrances drift away from them.
  model.Box({0.6F, 0.8F, -1.5F}, {0.2F, 0.28F, 0.28F}, kInk).Repeat(3, {0, 0, 1.5F});
  return model;
}

Model Trough() {
  Model model;
  model.Block({}, {1, 0.8F, 3}, kWood, {1.3F, 1.05F}).Paint(engine::kUp, kWoodLight);
  model.Box({0, 0.8F, 0}, {0.95F, 0.06F, 2.8F}, kWater);
  return model;
}

Model DozingSheep() {
  Model model;
  model.Ball({0, 0.6F, 0}, 1, engine::kWhite, 7).Scale({0.95F, 0.8F, 1.3F}).Roughen(0.12F).Mottle(0.04F);
  model.Rounded({0.65F, 0.75F, 1}, {0.95F, 0.7F, 0.7F}, 0.15F, kInk.Shaded(1.6F));
  model.Box({0.45F, 0.95F, 1}, {0.25F, 0.14F, 1.3F}, kInk.Shaded(1.6F));
  model.Ball({0.45F, 1.15F, 1}, 0.36F, engine::kWhite, 5);
  return model;
}

Model WashingLine() {
  Model model;
  model.Block({0, 0, 2.8F}, {0.2F, 3, 0.2F}, kWoodDark).MirrorZ();
  model.Box({0, 2.8F, 0}, {0.07F, 0.07F, 5.6F}, kCream);
  // Raised by 1.6 before each use, so the cloths hang at -1.6, 0 and 1.6. The blocks would stand
  // up from the line; turning them 195 degrees lets them hang, 15 degrees off the vertical as if
  // blown.
  float z = -3.2F;
  for (const Color cloth : {engine::kWhite, kDenim, kRed})
    model.Block({0, 2.8F, z += 1.6F}, {0.08F, 1.4F, 1.3F}, cloth).Turn({0, 0, 195});
  return model;
}

Model Jetty() {
  Model model;
  model.Block({0, 0.25F, 0}, {0.62F, 0.14F, 2}, kWoodLight).Repeat(7, {0.7F, 0, 0}).Mottle(0.07F);
  // The step is the difference between the two posts, so the copy lands exactly on
  // `kJettyPosts[1]`; mirroring then adds the pair on the other side.
  model.Cylinder(kJettyPosts[0], kJettyPostRadius, 1, kWoodDark, 5)
      .Repeat(2, kJettyPosts[1] - kJettyPosts[0])
      .MirrorZ();
  // The profile goes up the outside, in across the rim and back down to 0.2, which leaves the boat
  // hollow. Stretching comes before the turn, so the hull lengthens along its own axis.
  model.Lathe({4.2F, 0, 2.7F}, {{0.7F, 0}, {1, 0.6F}, {0.8F, 0.6F}, {0.6F, 0.2F}}, kRed, 6)
      .Paint(engine::kUp, kWoodLight)
      .Scale({1.9F, 1, 1})
      .Turn({0, 15, 0});
  return model;
}
Model Windmill() {
  Model model;
  model.Cylinder({}, 3.1F, 1, kStone).Mottle();
  model.Lathe({0, 1, 0}, {{2.9F, 0}, {1.9F, 6}}, kCream).Mottle(0.02F);
  model.Lathe({0, 7, 0}, {{2.4F, 0}, {1.8F, 1.4F}, {0, 2.6F}}, kRed);
  model.Block({2.7F, 0, 0}, {0.6F, 2.6F, 1.4F}, kWoodDark);
  model.Box({2.1F, 4.8F, 0}, {0.3F, 0.9F, 0.8F}, kDenim);
  // The shaft runs along x, from 1.2 behind the hub, inside the cap, to 0.4 in front of it.
  model.Rod(kSailHub - Vec3(1.2F, 0, 0), kSailHub + Vec3(0.4F, 0, 0), 0.35F, kWoodDark);
  return model;
}

Model WindmillSails() {
  Model model;
  // The sails are laid out flat because `Around` copies about the vertical axis. The turn at the
  // end stands the finished cross upright, facing along x like the shaft. The origin stays at the
  // hub, so the sails can spin about it.
  model.Beam({}, {0, 0, 5}, 0.22F, kWoodDark).Around(4);
  model.Box({0.65F, 0, 3.1F}, {1.2F, 0.08F, 3.6F}, engine::kWhite).Around(4);
  model.All().Turn({0, 0, -90});
  return model;
}

}  // namespace content::farmyard
