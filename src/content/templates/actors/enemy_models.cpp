/*
 * Shapes the figures that the breeds in enemies.cpp are made from. Each maker starts with Undead,
 * which settles skin, clothes and girth, and then adds pieces to the head, torso or arms. A piece
 * is placed in the space of its own limb, so it follows that limb when a clip turns it. Scaling a
 * whole limb takes in the pieces added so far, which makes the order of the lines matter.
 */
#include "content/templates/actors/enemy_models.h"

namespace content::enemy_models {
namespace {

using engine::kClear;
using namespace palette;

constexpr Color kTrousers = Color::Hex(0x454a70);

// The common base: the same trousers, expression and plain finish for all, so that kinds differ by
// colour, girth and added pieces.
FigureModel Undead(Color skin, Color shirt, Color hair = kClear, float girth = 1) {
  return Dress({.skin = skin,
                .shirt = shirt,
                .trousers = kTrousers,
                .hair = hair,
                .expression = Expression::kUndead,
                .girth = girth,
                .plain = true});
}

// Shapes one horn at x 0.45, leaning outwards, and mirrors it to the other side.
void AddHorns(Model& head, float length, Color color) {
  head.Cone({0.45F, 1.1F, 0.1F}, 0.24F, length, color, 4).Turn({0, 0, -28}).MirrorX();
}

}  // namespace

FigureModel Shambler() { return Undead(kEnemySkin, kEnemyCloth, kSlate); }

FigureModel Sprinter() {
  FigureModel model = Undead(Color::Hex(0xc3d98f), kEmber, kClear, 0.8F);
  model.head.Block({0, 1.2F, -0.05F}, {0.3F, 0.6F, 1.1F}, kPink, {0.4F, 1.35F});
  return model;
}

FigureModel Brute() {
  FigureModel model = Undead(Color::Hex(0x86ad8c), kSoil, kClear, 1.45F);
  model.head.Box({0, 0.15F, 0.2F}, {1.36F, 0.34F, 1.1F}, Color::Hex(0x6f9677));
  model.head.Cone({0.45F, 0.3F, 0.68F}, 0.13F, 0.4F, kCream, 3).MirrorX();
  // Made upright and then turned 85 about x, so it points forward from the hand, with its far end
  // the thick one.
  model.right_arm.Block({0, -1, -0.2F}, {0.24F, 1.9F, 0.24F}, kWood, {2.6F, 2.6F}).Turn({85, 0, 0});
  return model;
}

FigureModel Imp() {
  FigureModel model = Undead(Color::Hex(0xb07fe0), kInk);
  AddHorns(model.head, 0.75F, kCream);
  // Comes after the horns so that they grow with the head: 0.75 long becomes 0.975. The Juggernaut
  // does the same the other way, from 0.9 to 0.765.
  model.head.All().Scale(1.3F);
  // The tail repeats the literal used for the skin above, so change both together.
  model.torso.Beam({0, 0.1F, -0.3F}, {0, 0.6F, -1.3F}, 0.16F, Color::Hex(0xb07fe0));
  return model;
}

FigureModel Ironclad() {
  FigureModel model = Undead(kEnemySkin, kSteel, kClear, 1.15F);
  model.head.Block({0, 0.88F, 0}, {1.44F, 0.55F, 1.44F}, kSteel, {0.7F, 0.7F});
  model.head.Cone({0, 1.4F, 0}, 0.24F, 0.6F, kRed, 4);
  model.head.Decal({0, 0.65F, 0.7F}, {0.18F, 0.55F}, kSteel);
  model.left_arm.Box({-0.1F, -1.2F, 0}, {1.1F, 0.14F, 1.4F}, kEnemyCloth);
  return model;
}

FigureModel Scarecrow() {
  FigureModel model = Undead(kWoodLight, kCrimson, kClear, 0.75F);
  // Each pair is a radius and a height: a brim 1.2 wide at the bottom, running up to a point at
  // 1.2.
  model.head.Lathe({0, 1.08F, 0}, {{1.2F, 0}, {0.55F, 0.2F}, {0, 1.2F}}, kSlate, 5).Turn({-10, 0, 8});
  for (Model* arm : {&model.left_arm, &model.right_arm}) arm->Cone({0, -1.55F, 0}, 0.36F, 0.6F, kGold, 3);
  return model;
}

FigureModel Outlaw() {
  FigureModel model = Undead(Color::Hex(0xe9e2cf), kTeal);
  model.head.Box({0, 1.15F, 0}, {1.95F, 0.1F, 1.7F}, kWoodDark).Turn({-8, 0, 0});
  model.head.Block({0, 1.18F, 0}, {1.1F, 0.55F, 1.1F}, kWoodDark, {0.75F, 0.9F});
  model.head.Box({0, 0.2F, 0.03F}, {1.32F, 0.46F, 1.34F}, kRed);
  return model;
}

FigureModel Juggernaut() {
  FigureModel model = Undead(Color::Hex(0x7f93b8), kInk, kClear, 1.6F);
  AddHorns(model.head, 0.9F, kGold);
  model.head.All().Scale(0.85F);
  for (Model* arm : {&model.left_arm, &model.right_arm}) {
    arm->Block({0, -0.1F, 0}, {0.95F, 0.5F, 1}, kRed, {0.6F, 0.7F});
    arm->Box({0, -1.1F, 0}, Vec3(0.72F), kSteel);
  }
  return model;
}

// The keg is left out. BuildCarrier hangs it on the torso as an object of its own, so an icon of
// him shows none.
FigureModel Carrier() {
  FigureModel model = Undead(kEnemySkin, kGold, kClear, 1.1F);
  model.head.Block({0, 0.95F, 0}, {1.34F, 0.36F, 1.34F}, kInk, {0.8F, 0.8F});
  return model;
}

Model PowderKeg() {
  Model model;
  // One stick set 0.38 off the axis, then spread three times around it. It runs from -0.1 up to
  // 2.2, where the cord begins.
  model.Cylinder({0.38F, -0.1F, 0}, 0.42F, 2.3F, kRed, 6).Paint(engine::kUp, kEmber).Around(3);
  // The band must be wider than the bundle: the sticks reach 0.38 + 0.42 = 0.8 from the axis, and
  // the band 0.86.
  model.Cylinder({0, 0.85F, 0}, 0.86F, 0.36F, kInk, 6);
  model.Beam({0, 2.2F, 0}, {0.1F, 2.9F, 0}, 0.1F, kInk);
  return model;
}

FigureModel Chaser() {
  FigureModel model = Undead(Color::Hex(0x9aa3b5), kCrimson, kClear, 0.9F);
  model.head.Cone({0.4F, 1.15F, -0.1F}, 0.34F, 0.7F, kSlate, 3).MirrorX();
  model.head.Box({0, 0.42F, 0.85F}, {0.62F, 0.3F, 0.55F}, kSlate);
  model.torso.Block({0, 0.15F, -0.3F}, {0.2F, 1.1F, 0.2F}, kSlate, {2.2F, 2.2F}).Turn({-60, 0, 0});
  return model;
}

FigureModel Guard() {
  FigureModel model = Undead(kEnemySkin, kInk, kClear, 1.3F);
  model.head.Add(hats::Cap(kEnemyCloth));
  model.head.Decal({0, 1.24F, 0.7F}, {0.3F, 0.26F}, kGold);
  model.torso.Box({0, 0.15F, 0}, {1.54F, 0.24F, 1.06F}, kGold);
  model.right_arm.Beam({0, -1, -0.4F}, {0, -1.1F, 1.3F}, 0.18F, kWoodDark);
  // Its centre lies 0.1 beyond the end of the shaft, so the shaft ends inside the ball.
  model.right_arm.Ball({0, -1.1F, 1.4F}, 0.42F, kSteel, 5);
  return model;
}

}  // namespace content::enemy_models
