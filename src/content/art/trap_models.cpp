/*
 * Builds the traps from simple solids, with the moving or glowing parts as models of their own.
 * Stands and bodies are built up from the floor, while turret heads are built around the point
 * they turn on and have to be placed at kPivot. Glows share the origin of their body and need no
 * offset. TrapPortraitModel puts the parts together for an icon, and the constants from the header
 * keep the parts in line with each other.
 */
#include "content/art/trap_models.h"

#include "content/art/model.h"
#include "content/art/palette.h"
#include "enemies/traps/trap_type.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace content {

namespace trap_models {
namespace {

using namespace palette;

constexpr Color kCopper = Color::Hex(0xe0803a);

/// A plate 7 by 6 with a hazard-striped rim.
Model Floor(Color color) {
  Model model;
  model.Block({}, {7, 0.16F, 6}, kInk);
  model.Block({}, {6.2F, 0.2F, 5.2F}, color);
  // Seven marks from x = -3 to 3 along the front, then mirrored to the back; the next line sets
  // five from z = -2 to 2 on either side. Rim, plate and marks are 0.16, 0.2 and 0.22 high, so
  // that no two tops lie in the same plane and flicker.
  model.Block({-3, 0, 2.8F}, {0.55F, 0.22F, 0.42F}, kGold).Repeat(7, {1, 0, 0}).MirrorZ();
  model.Block({3.3F, 0, -2}, {0.42F, 0.22F, 0.55F}, kGold).Repeat(5, {0, 0, 1}).MirrorX();
  return model;
}

}  // namespace

Model GunStand() {
  Model model;
  model.Beam({1.3F, 0, 1.3F}, {0.95F, 3, 0.95F}, 0.42F, kWood).Around(4);
  model.Beam({-1.2F, 0.7F, 1.25F}, {1.05F, 2.4F, 1.05F}, 0.22F, kWoodDark).Around(4);
  model.Block({0, 2.9F, 0}, {3, 0.32F, 3}, kWood).Paint(engine::kUp, kWoodLight);
  model.Cylinder({0, 3.2F, 0}, 0.85F, 0.4F, kSlate);
  return model;
}

Model GunHead() {
  Model model;
  model.Rounded({}, {1.5F, 1.15F, 1.7F}, 0.25F, kRed);
  model.Rod({0.33F, 0, 0.7F}, {0.33F, 0, kBarrelLength}, 0.18F, kInk).MirrorX();
  // The muzzle rings end at 2, which lets 0.1 of the barrels show ahead of them. They do not
  // follow kBarrelLength, so a change to it has to be made here as well.
  model.Rod({0.33F, 0, 1.7F}, {0.33F, 0, 2}, 0.25F, kSteel).MirrorX();
  model.Rod({0.7F, 0, -0.1F}, {1.1F, 0, -0.1F}, 0.45F, kGold).MirrorX();
  return model;
}

Model FireStand() {
  Model model;
  model.Lathe({}, {{1.7F, 0}, {1.35F, 1}, {1.15F, 2.7F}}, kRust, 6).Mottle(0.09F);
  model.Lathe({0, 2.7F, 0}, {{1.2F, 0}, {1.6F, 0.35F}, {1.6F, 0.65F}}, kSlate, 6);
  model.Block({0, 0.4F, 1.25F}, {1, 1.1F, 0.4F}, kInk, {0.7F, 1});
  // The block's front face is at 1.25 + 0.2 = 1.45, and the decal floats 0.02 ahead of it to stay
  // visible.
  model.Decal({0, 0.85F, 1.47F}, {0.55F, 0.6F}, kEmber).Glow();
  return model;
}

Model FireHead() {
  Model model;
  model.Rounded({}, {1.2F, 1.3F, 1.5F}, 0.3F, kInk.Shaded(1.6F));
  model.Rod({0.85F, 0.1F, -0.9F}, {0.85F, 0.1F, 0.5F}, 0.45F, kEmber).MirrorX();
  // The nozzle is shaped upright, then laid along +z, where it ends at 0.6 + 1.5 = 2.1, the same
  // as kBarrelLength. Its mouth is painted before the turn, while it still faces up.
  model.Lathe({0, 0, 0.6F}, {{0.28F, 0}, {0.28F, 0.9F}, {0.55F, 1.5F}}, kGold, 6)
      .Paint(engine::kUp, kInk)
      .Turn({90, 0, 0});
  return model;
}

Model TeslaTower() {
  Model model;
  model.Block({}, {3, 1, 3}, kSlate, {0.75F, 0.75F});
  model.Lathe({0, 1, 0}, {{0.6F, 0}, {0.35F, 3}}, kSteel, 6);
  for (const float level : {0.0F, 1.0F, 2.0F})
    model.Cylinder({0, 1.4F + 0.8F * level, 0}, 1.15F - 0.2F * level, 0.32F, kCopper);
  model.Beam({0, 3.8F, 0}, kTeslaHorn, 0.25F, kSteel).MirrorX();
  model.Ball(kTeslaHorn, 0.4F, kSlate).MirrorX();
  return model;
}

Model TeslaGlow() {
  Model model;
  // Larger than the tower's ball, 0.52 against 0.4, so that it encloses the ball instead of being
  // hidden in it. TeslaBallGlow does the same with 1.12 against 0.9.
  model.Ball(kTeslaHorn, 0.52F, kIce).Glow().MirrorX();
  return model;
}

Model TeslaBallStand() {
  Model model;
  model.Lathe({}, {{1.7F, 0}, {1.5F, 0.6F}, {0.7F, 1.1F}, {0.5F, 2.6F}, {0.95F, 3}}, kEnemyCloth, 6).Mottle();
  model.Cylinder({0, 1.6F, 0}, 0.95F, 0.3F, kGold, 6);
  model.Beam({0, 2.8F, 0.6F}, {0, 4, 1.55F}, 0.28F, kGold).Around(3);
  model.Beam({0, 3.95F, 1.55F}, {0, 5.4F, 1.2F}, 0.24F, kGold).Around(3);
  model.Ball(kTeslaOrb, 0.9F, kSlate);
  return model;
}

Model TeslaBallGlow() {
  Model model;
  model.Ball(kTeslaOrb, 1.12F, kCrystal, 8).Mottle(0.18F).Glow();
  return model;
}

Model ShredderBed() { return Floor(kSlate); }

Model Blade() {
  Model model;
  model.Cylinder({}, 1, 0.1F, kSteel.Shaded(1.2F));
  // One slanted tooth, repeated eight times. Its base at 0.88 lies within the disc's radius of 1
  // and below its top, which hides the joint.
  model.Polygon({{-0.4F, 0.08F, 0.88F}, {0.4F, 0.08F, 1.38F}, {0.4F, 0.08F, 0.88F}}, engine::kWhite).Around(8);
  model.Cylinder({}, 0.35F, 0.25F, kRed, 6);
  return model;
}

Model ElectricFloor() {
  Model model = Floor(kDenim.Shaded(0.6F));
  model.Block({-2.4F, 0, 0}, {0.2F, 0.26F, 4.8F}, kSteel).Repeat(5, {1.2F, 0, 0});
  model.Lathe({3.1F, 0, 2.6F}, {{0.45F, 0}, {0.2F, 0.9F}}, kCopper, 5).MirrorX().MirrorZ();
  return model;
}

Model ElectricFloorGlow() {
  Model model;
  // The two sides make the two strokes of a V. The first runs from x = -2.4 to -1.2 and z = -1.1
  // to -1.9, the second is moved by 1.2 and runs back up to -1.1 at x = 0. Repeated, they form
  // three zigzags whose bends lie over the steel bars of ElectricFloor, at 0.28 just above their
  // 0.26.
  for (const float side : {-1.0F, 1.0F}) {
    model.Beam({-2.4F, 0.28F, -1.5F - 0.4F * side}, {-2.4F + 1.2F, 0.28F, -1.5F + 0.4F * side}, 0.12F, kIce)
        .Move({0.6F + 0.6F * side, 0, 0})
        .Repeat(2, {2.4F, 0, 0})
        .Repeat(3, {0, 0, 1.5F});
  }
  model.Ball({3.1F, 1, 2.6F}, 0.3F, kIce, 4).MirrorX().MirrorZ();
  model.All().Glow();
  return model;
}

}  // namespace trap_models

// A kind without a case of its own gets the gun. The two flat traps are tipped by 30 degrees,
// after all their parts are in, because they would show little but their edge from the front.
Model TrapPortraitModel(int kind) {
  using namespace trap_models;
  Model model;
  const auto stack = [&model](const Model& below, const Model& above, Vec3 at = engine::kZero) {
    model.Add(below);
    model.Add(above, at);
  };
  switch (static_cast<game::UpduteTypeTower>(kind)) {
    case game::UpduteTypeTower::Shreder:
      model.Add(ShredderBed());
      for (const Vec3& point : kBladePoints) model.Add(Blade(), point);
      model.All().Turn({30, 0, 0});
      break;
    case game::UpduteTypeTower::ElectricGround:
      stack(ElectricFloor(), ElectricFloorGlow());
      model.All().Turn({30, 0, 0});
      break;
    case game::UpduteTypeTower::Tesla:
      stack(TeslaTower(), TeslaGlow());
      break;
    case game::UpduteTypeTower::TeslaBall:
      stack(TeslaBallStand(), TeslaBallGlow());
      break;
    case game::UpduteTypeTower::FireGun:
      stack(FireStand(), FireHead(), kPivot);
      break;
    default:
      stack(GunStand(), GunHead(), kPivot);
  }
  return model;
}

}  // namespace content
