/*
 * Builds the small token, prop and tool models, each call making a new one from a few simple
 * shapes. Round shapes grow about the y axis, so coins, wheels and gears are assembled lying flat
 * and turned toward +z as a last step. The tools share one handle whose origin is the grip, and
 * MachinePart picks among the private part builders by index.
 */
#include "content/art/items.h"

#include "content/art/palette.h"

namespace content::items {
namespace {

using namespace palette;

// A quarter turn about x takes +y to +z, so whatever was the top becomes the front.
constexpr Vec3 kFaceForward{90, 0, 0};

Model Gem(Color color) {
  Model model;
  // The profile starts on the axis, giving a point below, and ends at radius 0.32, giving a flat
  // lid above. Only that lid looks up steeply enough to be painted. Mottle comes last so that it
  // varies the lid's colour as well.
  model.Lathe({}, {{0, -0.5F}, {0.56F, 0.14F}, {0.32F, 0.44F}}, color, 6)
      .Paint(engine::kUp, engine::Lerp(color, engine::kWhite, 0.55F))
      .Mottle(0.1F);
  return model;
}

Model Handle(float length) {
  Model model;
  // The handle starts 0.35 below the origin and ends at `length`, so a head placed at that height
  // sits at its top.
  model.Block({0, -0.35F, 0}, {0.16F, length + 0.35F, 0.18F}, kWood);
  return model;
}

Model Wheel() {
  Model model;
  // Six beams close into a hexagonal rim. At 0.46 from the centre a side must be about 0.53 long,
  // and 0.54 just covers that.
  model.Beam({-0.27F, 0, 0.46F}, {0.27F, 0, 0.46F}, {0.16F, 0.22F}, kRed).Around(6).Mottle();
  model.Beam({}, {0, 0, 0.42F}, 0.1F, kCream).Around(6);
  model.Cylinder({0, -0.15F, 0}, 0.16F, 0.3F, kGold, 6);
  model.All().Turn(kFaceForward);
  return model;
}

Model Funnel() {
  Model model;
  model.Lathe({0, -0.55F, 0}, {{0.34F, 0}, {0.22F, 0.15F}, {0.22F, 0.45F}, {0.48F, 0.85F}}, kSlate);
  // The flat lid is painted dark to pass for an opening. The sloping rim faces up by only about
  // 0.7, under Paint's limit of 0.8, and stays gold.
  model.Lathe({0, 0.3F, 0}, {{0.5F, 0}, {0.5F, 0.12F}, {0.36F, 0.26F}}, kGold).Paint(engine::kUp, kInk);
  return model;
}

Model Boiler() {
  Model model;
  model.Rod({-0.55F, 0, 0}, {0.55F, 0, 0}, 0.38F, kTeal, 8);
  model.Rod({0.3F, 0, 0}, {0.42F, 0, 0}, 0.42F, kGold, 8).MirrorX();
  model.Ball({0, 0.38F, 0}, 0.2F, kGold);
  return model;
}

Model Winch() {
  Model model;
  model.Rod({-0.35F, 0, 0}, {0.35F, 0, 0}, 0.28F, kWoodLight, 8);
  model.Rod({0.35F, 0, 0}, {0.48F, 0, 0}, 0.48F, kRed, 8).MirrorX();
  model.Beam({0.55F, 0, 0}, {0.55F, 0.5F, 0.2F}, 0.12F, kSteel);
  return model;
}

Model Cable() {
  Model model;
  // Each beam climbs 0.04 along its length, which makes the ring look wound. Repeat follows
  // Around, so it copies the whole ring of eight and stacks three of them.
  model.Beam({-0.19F, -0.25F, 0.4F}, {0.19F, -0.21F, 0.4F}, 0.17F, kSteel)
      .Around(8)
      .Repeat(3, {0, 0.2F, 0})
      .Mottle(0.1F);
  model.Beam({0.3F, 0.15F, 0.3F}, {0.55F, 0.45F, 0.4F}, 0.15F, kGold);
  return model;
}

Model Motor() {
  Model model;
  model.Rounded({}, {0.85F, 0.65F, 0.65F}, 0.14F, kDenim);
  model.Box({-0.25F, 0, 0}, {0.08F, 0.72F, 0.72F}, kSteel).Repeat(3, {0.25F, 0, 0});
  model.Rod({0.4F, 0, 0}, {0.7F, 0, 0}, 0.12F, kGold);
  model.Box({0, -0.4F, 0}, {0.95F, 0.14F, 0.8F}, kSlate);
  return model;
}

Model Lever() {
  Model model;
  model.Block({0, -0.5F, 0}, {0.9F, 0.35F, 0.6F}, kGold, {0.7F, 0.8F});
  model.Beam({0, -0.2F, 0}, {0.25F, 0.35F, 0}, 0.13F, kSteel);
  model.Ball({0.28F, 0.4F, 0}, 0.2F, kRed);
  return model;
}

Model Lamp() {
  Model model;
  model.Cylinder({0, -0.5F, 0}, 0.38F, 0.16F, kSlate, 6);
  model.Lathe({0, -0.34F, 0}, {{0.26F, 0}, {0.36F, 0.55F}}, kLamplight, 6).Glow();
  model.Cone({0, 0.21F, 0}, 0.48F, 0.36F, kRed, 6);
  return model;
}

}  // namespace

Model Coin() {
  Model model;
  model.Cylinder({0, -0.08F, 0}, 0.5F, 0.16F, kGold, 8);
  // Thicker by 0.02 on each side than the disc around it, so the raised middle shows on both faces
  // of the coin.
  model.Cylinder({0, -0.1F, 0}, 0.3F, 0.2F, Color::Hex(0xffe585), 6);
  model.All().Turn(kFaceForward);
  return model;
}

Model Log() {
  Model model;
  model.Rod({-0.65F, 0, 0}, {0.65F, 0, 0}, 0.32F, kWoodDark.Shaded(1.15F))
      .Paint(engine::kRight, kWoodLight)
      .Paint(-engine::kRight, kWoodLight);
  return model;
}

Model Board() {
  Model model;
  model.Box({}, {1.4F, 0.16F, 0.55F}, kWood).Paint(engine::kUp, kWoodLight);
  // A decal faces +z, so it is turned to face up. At 0.09 it lies 0.01 above the board's top,
  // which keeps the two surfaces from coinciding.
  model.Decal({0.1F, 0.09F, 0.1F}, {0.8F, 0.05F}, kWood).Turn({-90, 0, 0});
  model.Decal({-0.2F, 0.09F, -0.1F}, {0.6F, 0.05F}, kWood).Turn({-90, 0, 0});
  return model;
}

Model Dynamite() {
  Model model;
  model.Cylinder({0, -0.5F, 0.19F}, 0.19F, 0.9F, kRed.Shaded(1.12F), 5).Paint(engine::kUp, kCream).Around(3);
  model.Cylinder({0, -0.15F, 0}, 0.39F, 0.18F, kInk, 6);
  model.Beam({0, 0.35F, 0}, {0.14F, 0.66F, 0}, 0.07F, kInk);
  model.Ball({0.17F, 0.7F, 0}, 0.13F, kGold, 4).Glow();
  return model;
}

Model Gear() {
  Model model;
  model.Cylinder({0, -0.1F, 0}, 0.4F, 0.2F, kSteel.Shaded(1.12F), 6);
  // Each bar runs right through the centre and makes two teeth, so three bars give six. Their
  // overlapping tops lie 0.01 below the disc's face and stay hidden.
  model.Box({}, {0.24F, 0.18F, 1.1F}, kSteel).Around(3);
  model.Cylinder({0, -0.12F, 0}, 0.17F, 0.24F, kSlate, 6);
  model.All().Turn(kFaceForward);
  return model;
}

Model Meat() {
  Model model;
  model.Lathe({}, {{0.12F, -0.2F}, {0.37F, 0.15F}, {0.38F, 0.42F}, {0.18F, 0.64F}}, Color::Hex(0xd9713a), 7).Mottle();
  model.Cylinder({0, -0.5F, 0}, 0.08F, 0.32F, kCream, 5);
  model.Ball({0.09F, -0.53F, 0}, 0.13F, kCream, 5).MirrorX();
  // Tilting comes last because MirrorX works in the model's own x = 0 plane; on a tilted bone the
  // second knob would land in the wrong place.
  model.All().Turn({0, 0, 40});
  return model;
}

Model Corn() {
  Model model;
  model.Lathe({}, {{0.12F, -0.45F}, {0.27F, -0.15F}, {0.24F, 0.3F}, {0, 0.58F}}, kGold, 5).Mottle(0.1F);
  // The leaf leans outward before it is copied, so all three lean away from the cob. Turning after
  // Around would tip them all the same way.
  model.Cone({0, -0.5F, 0.08F}, 0.17F, 0.75F, kLeaf, 3).Turn({28, 0, 0}).Around(3);
  return model;
}

Model Milk() {
  Model model;
  model.Lathe({0, -0.5F, 0}, {{0.32F, 0}, {0.32F, 0.58F}, {0.17F, 0.84F}}, engine::kWhite, 6);
  model.Cylinder({0, -0.3F, 0}, 0.335F, 0.24F, kWater, 6);
  model.Cylinder({0, 0.34F, 0}, 0.21F, 0.16F, kDenim, 6);
  return model;
}

Model Diamond() { return Gem(Color::Hex(0x4fd3ff)); }

Model PurchaseDiamond() { return Gem(kPink); }

Model Heart() {
  Model model;
  model.Extrude({},
                {{0, -0.5F},
                 {0.52F, 0.05F},
                 {0.52F, 0.3F},
                 {0.36F, 0.46F},
                 {0.16F, 0.46F},
                 {0, 0.28F},
                 {-0.16F, 0.46F},
                 {-0.36F, 0.46F},
                 {-0.52F, 0.3F},
                 {-0.52F, 0.05F}},
                0.26F, kRed.Shaded(1.15F));
  return model;
}

Model Bolt() {
  Model model;
  // The last three points are the first three negated. The narrow waist still keeps every corner
  // in sight of the origin, which Extrude's fan of triangles depends on.
  model.Extrude({},
                {{0.38F, 0.12F}, {0.06F, 0.12F}, {0.2F, 0.62F}, {-0.38F, -0.12F}, {-0.06F, -0.12F}, {-0.2F, -0.62F}},
                0.18F, kGold);
  return model;
}

Model MachinePart(int index) {
  static constexpr std::array kParts{Wheel, Funnel, Boiler, Winch, Cable, Motor, Lever, Lamp};
  // The order of the table is what gives the indices their meaning. An index outside 0 to 7,
  // negative ones included, makes at() throw std::out_of_range.
  return kParts.at(index)();
}

Model Axe() {
  Model model = Handle(1.5F);
  // Turning the block forward makes its height run along z, from -0.2 to 0.4. The taper thins it
  // to 0.13 and deepens it to 0.61, the size at which the cream edge begins; that one then narrows
  // to nothing.
  model.Block({0, 1.3F, -0.2F}, {0.22F, 0.6F, 0.36F}, kRed, {0.6F, 1.7F}).Turn(kFaceForward);
  model.Block({0, 1.3F, 0.4F}, {0.13F, 0.22F, 0.61F}, kCream, {0, 1.15F}).Turn(kFaceForward);
  return model;
}

Model Pickaxe() {
  Model model = Handle(1.5F);
  // At 105 degrees the spike points toward +z and 15 degrees downward. MirrorZ adds the opposite
  // one.
  model.Block({0, 1.45F, 0}, {0.22F, 0.85F, 0.26F}, kSteel, {0.2F, 0.1F}).Turn({105, 0, 0}).MirrorZ();
  return model;
}

Model Hammer() {
  Model model = Handle(1);
  model.Rounded({0, 1, 0.05F}, {0.36F, 0.36F, 0.75F}, 0.07F, kSlate);
  return model;
}

}  // namespace content::items
