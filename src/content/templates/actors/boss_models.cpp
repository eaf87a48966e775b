/*
 * Models the bosses' figures and the cannon that some of them carry. A figure starts from
 * Headless, then gets shapes added to its head, torso and arms, and a boss with a tool ends with
 * Wield. Shapes are placed in the space of their own part: heads build up from about y 0, arms
 * hang down to a hand near y -1, and faces look along +z. Mirrored shapes are given for the +x
 * side. The sizes here are those before bosses.cpp scales the whole figure.
 */
#include "content/templates/actors/boss_models.h"

namespace content::boss_models {
namespace {

using namespace palette;

constexpr Color kEye = Color::Hex(0xff4a3d);

/// The body alone: every boss has a head of his own.
FigureModel Headless(Color skin, Color shirt, Color trousers, float girth, Color boots = kInk) {
  FigureModel model = Dress({.skin = skin, .shirt = shirt, .trousers = trousers, .boots = boots, .girth = girth});
  // Dress fills in a head too. It is emptied so that the shapes a boss adds do not share the space
  // with it.
  model.head = {};
  return model;
}

// `at` is the eye on the +x side, and MirrorX makes the other, so its x must be above 0. The brow
// is turned 22 degrees, which lifts its outer end and drops the inner one into a scowl.
void AddGlare(Model& head, Vec3 at, Color eye, Color brow) {
  head.Decal(at, {0.24F, 0.2F}, eye).Glow().MirrorX();
  head.Box(at + Vec3(0, 0.16F, 0), {0.42F, 0.12F, 0.1F}, brow).Turn({0, 0, 22}).MirrorX();
}

void AddCape(Model& torso, float girth, Color color) {
  // The cape moves back as the body widens: at girth 1.1 it hangs at z -0.38 * 1.1 - 0.4 = -0.818.
  torso.Block({0, -0.7F, -0.38F * girth - 0.4F}, {1.7F * girth, 1.95F, 0.1F}, color, {0.65F, 1}).Turn({10, 0, 0});
}

/// The tool stands on its grip, along y.
void Wield(FigureModel& model, const Model& tool) { model.right_arm.Add(tool, {0, -1, 0}).Turn({80, 0, 0}); }

Model Shaft(float length) {
  Model model;
  // The shaft starts 0.4 below the grip and is 0.4 longer than asked, so its top is at y `length`.
  // Tool heads are placed by that: the boar's mallet sits at 1.5 on a shaft of 1.5.
  model.Block({0, -0.4F, 0}, {0.17F, length + 0.4F, 0.17F}, kWoodDark);
  return model;
}

}  // namespace

FigureModel Boar() {
  constexpr Color kHide = Color::Hex(0xd98f8a);
  FigureModel model = Headless(kHide, kHide, kSoil, 1.6F);
  model.head.Rounded({0, 0.55F, 0.1F}, {1.45F, 1.15F, 1.25F}, 0.22F, kHide);
  model.head.Rod({0, 0.4F, 0.7F}, {0, 0.4F, 1.1F}, 0.36F, kHide.Shaded(1.12F));
  model.head.Decal({0.13F, 0.4F, 1.11F}, {0.1F, 0.2F}, kInk).MirrorX();
  model.head.Cone({0.48F, 0.15F, 0.8F}, 0.14F, 0.7F, kCream, 4).Turn({20, 0, -22}).MirrorX();
  model.head.Cone({0.58F, 1, 0}, 0.3F, 0.55F, kHide.Shaded(0.85F), 3).Turn({15, 0, -40}).MirrorX();
  model.head.Block({0, 1.1F, 0}, {0.26F, 0.38F, 1.1F}, kInk, {0.3F, 1.1F});
  AddGlare(model.head, {0.38F, 0.76F, 0.74F}, kEye, kInk);
  model.torso.Box({0, 0.35F, 0.62F}, {1.25F, 1.3F, 0.12F}, kCream);
  Model mallet = Shaft(1.5F);
  mallet.Rod({0, 1.5F, -0.55F}, {0, 1.5F, 0.55F}, 0.48F, kWood, 7).Paint(engine::kForward, kWoodLight);
  // The bands have a radius of 0.52 against the mallet's 0.48, or they would be hidden inside it.
  mallet.Rod({0, 1.5F, 0.25F}, {0, 1.5F, 0.4F}, 0.52F, kSlate, 7).MirrorZ();
  Wield(model, mallet);
  return model;
}

FigureModel PumpkinKing() {
  FigureModel model = Headless(kLeafDark, kInk, kEnemyCloth, 1);
  // One stretched ball set 0.42 off the axis and repeated seven times round it gives the ribs.
  model.head.Ball({0, 0.65F, 0.42F}, 0.55F, kEmber).Scale({1, 1.25F, 1}).Around(7).Mottle(0.07F);
  model.head.Cone({0.3F, 0.72F, 0.9F}, 0.22F, 0.3F, kLamplight, 3).Glow().MirrorX();
  model.head.Box({0, 0.42F, 0.86F}, {0.7F, 0.16F, 0.2F}, kLamplight).Glow();
  model.head.Cylinder({0, 1.25F, 0}, 0.48F, 0.22F, kGold, 6);
  model.head.Cone({0, 1.45F, 0.36F}, 0.16F, 0.42F, kGold, 3).Around(5);
  AddCape(model.torso, 1.1F, kEnemyCloth);
  Model scythe = Shaft(2.1F);
  // The second taper factor is 0, so the blade narrows to an edge at its far end. The turn then
  // lays it across the shaft.
  scythe.Block({0, 2, 0}, {0.08F, 1.4F, 0.45F}, kSteel, {1, 0}).Turn({105, 0, 0});
  Wield(model, scythe);
  return model;
}

FigureModel Marshal() {
  constexpr Color kBone = Color::Hex(0xf1ead6);
  FigureModel model = Headless(kBone, kSlate, kInk, 1.1F, kWood);
  model.head.Rounded({0, 0.72F, 0}, {1.2F, 0.85F, 1.15F}, 0.18F, kBone);
  model.head.Box({0, 0.17F, 0.1F}, {0.8F, 0.34F, 0.85F}, kBone);
  // Four teeth at x -0.24, -0.08, 0.08 and 0.24, centred on the jaw. A new count needs a new start
  // to stay centred.
  model.head.Decal({-0.24F, 0.2F, 0.54F}, {0.05F, 0.24F}, kInk).Repeat(4, {0.16F, 0, 0});
  model.head.Decal({0.28F, 0.68F, 0.585F}, {0.36F, 0.34F}, kInk).MirrorX();
  // The layers of the eye are stacked by depth: the skull ends at 0.575, the socket is at 0.585
  // and the glowing pupil at 0.6. Keep that order, or the socket covers the pupil.
  model.head.Decal({0.28F, 0.68F, 0.6F}, {0.14F, 0.14F}, kEye).Glow().MirrorX();
  model.head.Lathe({0, 1.08F, -0.1F}, {{1.15F, 0.1F}, {0.6F, 0.12F}, {0.52F, 0.8F}}, kInk, 10).Turn({-14, 0, 0});
  // The band shares the hat's tilt and is moved 0.14 up and 0.03 back, along the tilted axis.
  // Change both lathes together.
  model.head.Lathe({0, 1.22F, -0.13F}, {{0.63F, 0}, {0.6F, 0.18F}}, kGold, 10).Turn({-14, 0, 0});
  model.torso.Block({0, 0.5F, 0}, {2, 0.75F, 1.3F}, kRed, {0.55F, 0.6F});
  model.torso.Ball({-0.35F, 0.8F, 0.55F}, 0.18F, kGold, 5);
  return model;
}

FigureModel Toadstool() {
  FigureModel model = Headless(kCream, kCream, kWoodLight, 1.35F, kSoil);
  model.head.Cylinder({}, 0.72F, 1.05F, kCream);
  AddGlare(model.head, {0.26F, 0.5F, 0.7F}, kInk, kSoil);
  model.head.Box({0, 0.18F, 0.66F}, {0.4F, 0.12F, 0.12F}, kInk);
  // The cap is built upright as a model of its own, so that the rings of spots run round its axis.
  // Tilting it as a whole then keeps them in place.
  Model cap;
  cap.Lathe({}, {{0.7F, 0}, {1.4F, 0.08F}, {1.2F, 0.55F}, {0.6F, 0.95F}, {0, 1.05F}}, kRed, 10);
  cap.Ball({0, 0.52F, 1.05F}, 0.26F, kCream, 5).Around(6);
  cap.Ball({0.42F, 0.85F, 0.2F}, 0.22F, kCream, 5).Around(3);
  model.head.Add(cap, {0, 0.95F, -0.15F}).Turn({-20, 0, 0});
  for (Model* arm : {&model.left_arm, &model.right_arm}) arm->Ball({0, -1.1F, 0}, 0.42F, kRed);
  return model;
}

FigureModel Furnace() {
  FigureModel model = Headless(kSteel, kSlate, kInk, 1.5F, kRust);
  model.head.Lathe({}, {{0.7F, 0}, {0.7F, 0.6F}, {0.4F, 0.95F}, {0, 1.05F}}, kRust);
  model.head.Box({0, 0.48F, 0.58F}, {0.8F, 0.2F, 0.26F}, kLamplight).Glow();
  model.torso.Lathe({0, -0.05F, 0}, {{0.85F, 0}, {1.05F, 0.6F}, {0.85F, 1.25F}}, kSlate);
  model.torso.Box({0, 0.55F, 0.9F}, {0.85F, 0.6F, 0.3F}, kEmber).Glow();
  // Three bars at x -0.28, 0 and 0.28. They stand at z 1.06, just beyond the fire's front at 1.05.
  model.torso.Box({-0.28F, 0.55F, 1.06F}, {0.1F, 0.66F, 0.06F}, kInk).Repeat(3, {0.28F, 0, 0});
  model.torso.Lathe({0.55F, 0.8F, -0.75F}, {{0.22F, 0}, {0.22F, 1.3F}, {0.36F, 1.65F}}, kInk, 6)
      .Paint(engine::kUp, kEmber)
      .MirrorX();
  for (Model* arm : {&model.left_arm, &model.right_arm}) arm->Ball({}, 0.46F, kRust);
  return model;
}

FigureModel Bull() {
  constexpr Color kHide = Color::Hex(0x6e4636);
  FigureModel model = Headless(kHide, kHide, kRed, 1.5F);
  model.head.Rounded({0, 0.55F, 0.15F}, {1.2F, 1.1F, 1.15F}, 0.2F, kHide);
  model.head.Rounded({0, 0.25F, 0.85F}, {0.85F, 0.55F, 0.5F}, 0.12F, kWoodLight);
  model.head.Rod({0, 0, 1.1F}, {0, 0, 1.18F}, 0.2F, kGold);
  model.head.Beam({0.5F, 0.9F, 0.1F}, {1.15F, 1, 0.2F}, 0.3F, kCream).MirrorX();
  model.head.Cone({1.1F, 0.9F, 0.2F}, 0.22F, 0.9F, kCream, 4).Turn({25, 0, 0}).MirrorX();
  AddGlare(model.head, {0.3F, 0.7F, 0.74F}, kEye, kInk);
  model.torso.Rounded({0, 1.1F, -0.3F}, {1.6F, 0.7F, 0.9F}, 0.25F, kInk);
  model.torso.Box({0, 0.15F, 0.6F}, {0.5F, 0.4F, 0.12F}, kGold);
  Model axe = Shaft(2);
  // The factors thin the blade from 0.16 to 0.032 and spread it from 0.35 to 1.19, which gives a
  // broad, sharp edge. The turn points it along z, and the mirror adds the second blade.
  axe.Block({0, 1.6F, 0}, {0.16F, 0.8F, 0.35F}, kSteel, {0.2F, 3.4F}).Turn({90, 0, 0}).MirrorZ();
  Wield(model, axe);
  return model;
}

FigureModel Cactus() {
  FigureModel model = Headless(kLeafDark, kLeafDark, kLeafDark, 1.15F, kRust);
  model.head.Lathe({}, {{0.62F, 0}, {0.72F, 0.6F}, {0.6F, 1.3F}, {0.25F, 1.6F}}, kLeaf).Mottle(0.08F);
  // The repeat climbs 0.4 and draws in 0.04 at each step, since the head narrows upward. Mirrored
  // after that, the three thorns become six.
  model.head.Cone({0.68F, 0.4F, -0.1F}, 0.07F, 0.4F, kCream, 3)
      .Turn({0, 0, -80})
      .Repeat(3, {-0.04F, 0.4F, 0})
      .MirrorX();
  model.head.Ball({0, 1.65F, 0.28F}, 0.24F, kPink, 4).Around(5);
  model.head.Ball({0, 1.78F, 0}, 0.18F, kGold, 4);
  AddGlare(model.head, {0.26F, 0.75F, 0.7F}, kGold, kInk);
  // The opposite turn to the brows of AddGlare: here the outer ends hang down.
  model.head.Box({0.26F, 0.34F, 0.7F}, {0.55F, 0.17F, 0.16F}, kInk).Turn({0, 0, -22}).MirrorX();
  model.torso.Block({0, 0.35F, 0}, {2.1F, 0.45F, 1.4F}, kGold, {0.8F, 0.8F});
  // The second tier continues the first: it starts at 0.35 + 0.45 = 0.8, and its 1.68 by 1.12 is
  // 2.1 by 1.4 times the taper of 0.8. Resizing one means resizing the other.
  model.torso.Block({0, 0.8F, 0}, {1.68F, 0.45F, 1.12F}, kPink, {0.7F, 0.7F});
  model.left_arm.Cone({-0.15F, -0.9F, 0}, 0.07F, 0.4F, kCream, 3).Turn({0, 0, 90}).Repeat(3, {0, 0.35F, 0});
  return model;
}

FigureModel Golem() {
  FigureModel model = Headless(kStone, kRock, kRock, 1.7F, kStone);
  model.head.Rounded({0, 0.45F, 0.25F}, {1.05F, 0.95F, 1}, 0.22F, kStone).Roughen(0.05F);
  // The eyes stand 0.05 in front of the head's nominal face at z 0.75, further than on the smooth
  // heads, because this one is roughened by 0.05.
  AddGlare(model.head, {0.24F, 0.48F, 0.8F}, kIce, kRock);
  model.head.Cone({0, 0.85F, 0.2F}, 0.22F, 0.85F, kCrystal, 4).Glow();
  model.head.Cone({0.32F, 0.8F, 0.2F}, 0.17F, 0.6F, kCrystal, 4).Turn({0, 0, -28}).MirrorX();
  model.torso.Ball({0, 0.7F, 0.6F}, 0.34F, kCrystal, 4).Glow();
  model.torso.Cone({0.5F, 0.9F, -0.45F}, 0.36F, 1.5F, kCrystal, 5).Turn({-28, 0, -20}).Mottle(0.12F).MirrorX();
  for (Model* arm : {&model.left_arm, &model.right_arm}) {
    arm->Ball({0, 0.05F, 0}, 0.58F, kStone, 5).Roughen(0.08F).Mottle();
    arm->Ball({0, -1.15F, 0}, 0.62F, kRock.Shaded(1.3F), 5).Roughen(0.08F).Mottle();
  }
  return model;
}

Model Cannon(Color barrel, Color trim) {
  Model model;
  // Lathes grow along y, and the turn of 90 degrees lays them along +z. The barrel runs from -0.4
  // to 1.3, and the trim adds 0.5 to reach the muzzle at 1.8. The effects in bosses.cpp are placed
  // at 1.8 too, so a new length has to be carried over there.
  model.Lathe({0, 0, -0.4F}, {{0.2F, 0}, {0.36F, 0.25F}, {0.24F, 1.7F}}, barrel).Turn({90, 0, 0});
  // The paint is given while the mouth still faces up, which is why it comes before the turn.
  model.Lathe({0, 0, 1.3F}, {{0.26F, 0}, {0.44F, 0.5F}}, trim).Paint(engine::kUp, kInk).Turn({90, 0, 0});
  model.Rod({0, 0, 0.3F}, {0, 0, 0.45F}, 0.38F, trim, 8);
  return model;
}

}  // namespace content::boss_models
