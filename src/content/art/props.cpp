#include "content/art/props.h"

#include "content/art/items.h"
#include "content/art/palette.h"

namespace content::props {
namespace {

using namespace palette;

Model Barrel() {
  Model model;
  model.Lathe({}, {{0.6F, 0}, {0.78F, 0.85F}, {0.6F, 1.7F}}, kWood, 7).Paint(engine::kUp, kWoodLight).Mottle();
  model.Cylinder({0, 0.72F, 0}, 0.8F, 0.24F, kSlate, 7);
  return model;
}

Model Crate(float size) {
  Model model;
  model.Block({}, Vec3(1), kWoodLight);
  model.Block({0.46F, 0, 0.46F}, {0.16F, 1.04F, 0.16F}, kWood).Around(4);
  model.Beam({0.5F, 0.05F, -0.42F}, {0.5F, 0.95F, 0.42F}, {0.06F, 0.15F}, kWood);
  model.All().Scale(size);
  return model;
}

void AddWheels(Model& model, float z, float radius) {
  model.Rod({1.15F, radius, z}, {1.35F, radius, z}, radius, kWoodDark, 8).Paint(engine::kRight, kWood).MirrorX();
  model.Rod({-1.45F, radius, z}, {1.45F, radius, z}, 0.16F, kSlate, 4);
}

Model Lantern() {
  Model model;
  model.Block({0, -0.9F, 0}, {0.42F, 0.6F, 0.42F}, kLamplight, {1.25F, 1.25F}).Glow();
  model.Block({0, -0.3F, 0}, {0.75F, 0.3F, 0.75F}, kInk, {0.2F, 0.2F});
  return model;
}

}  // namespace

Model Barn() {
  Model model;
  model.Block({}, {7, 3.8F, 6.5F}, kRed);
  model.Gable({0, 3.8F, 0}, {7, 2.4F, 6.5F}, kRed);
  model.Roof({0, 3.6F, 0}, {7.8F, 2.75F, 7.5F}, kSlate);
  model.Block({3.45F, 0, 3.2F}, {0.35F, 3.8F, 0.35F}, kCream).MirrorZ();
  model.Block({3.5F, 0, 0}, {0.12F, 2.9F, 3.4F}, kRed.Shaded(0.7F));
  model.Block({3.55F, 0, 1.7F}, {0.16F, 3, 0.22F}, kCream).MirrorZ();
  model.Box({3.55F, 3, 0}, {0.18F, 0.22F, 3.62F}, kCream);
  model.Beam({3.56F, 0.1F, -1.6F}, {3.56F, 2.9F, 1.6F}, {0.1F, 0.2F}, kCream).MirrorZ();
  model.Box({3.52F, 4.5F, 0}, {0.12F, 1.2F, 1.2F}, kCream);
  model.Box({3.56F, 4.5F, 0}, {0.12F, 0.85F, 0.85F}, kGold).Glow();
  return model;
}

Model Well() {
  Model model;
  model.Lathe({}, {{1.5F, 0}, {1.5F, 1.2F}, {1.05F, 1.2F}, {1.05F, 0.7F}}, kStone).Mottle(0.08F);
  model.Cylinder({0, 0.7F, 0}, 1.05F, 0.1F, kWater);
  model.Block({0, 1, 1.3F}, {0.25F, 2.4F, 0.25F}, kWoodDark).MirrorZ();
  model.Rod({0, 2.4F, -1.5F}, {0, 2.4F, 1.5F}, 0.18F, kWoodLight, 5);
  model.Roof({0, 3.2F, 0}, {3.4F, 0.8F, 2}, kRed, 0.16F).Turn({0, 90, 0});
  return model;
}

Model Haystack() {
  const Color hay = Color::Hex(0xf0cf62);
  Model model;
  model.Lathe({}, {{1.7F, 0}, {1.75F, 1}, {1.1F, 2.3F}, {0, 2.9F}}, hay, 7).Roughen(0.12F).Mottle();
  model.Rounded({1.2F, 0.5F, 2.1F}, {1.2F, 1, 1.8F}, 0.15F, hay.Shaded(0.95F));
  model.Box({1.2F, 0.52F, 1.7F}, {1.24F, 1, 0.1F}, kRed).Repeat(2, {0, 0, 0.8F});
  return model;
}

Model Barrels() {
  Model model;
  for (const Vec3& at : {Vec3(-0.5F, 0, -0.8F), Vec3(-0.4F, 0, 0.85F), Vec3(0.9F, 0, 0)}) model.Add(Barrel(), at);
  return model;
}

Model Crates() {
  Model model;
  model.Add(Crate(1.7F), {0, 0, -0.9F});
  model.Add(Crate(1.4F), {0.3F, 0, 0.9F}).Turn({0, 15, 0});
  model.Add(Crate(1.2F), {0, 1.7F, -0.7F}).Turn({0, -20, 0});
  return model;
}

Model Woodpile() {
  Model model;
  for (int row = 0; row < 3; ++row) {
    const auto level = static_cast<float>(row);
    model.Add(items::Log(), {0, 0.42F + 0.76F * level, -0.95F + 0.475F * level})
        .Scale({2.4F, 1.5F, 1.5F})
        .Repeat(3 - row, {0, 0, 0.95F});
  }
  return model;
}

Model Cart() {
  Model model;
  model.Block({0, 0.9F, 0}, {1.9F, 0.9F, 3}, kWood, {1.15F, 1.1F}).Paint(engine::kUp, kWoodDark);
  AddWheels(model, 0, 0.85F);
  model.Beam({0.6F, 1, 1.4F}, {0.6F, 0.1F, 3.2F}, 0.16F, kWoodDark).MirrorX();
  model.Add(Pumpkins(), {0, 1.6F, 0}).Scale(0.7F);
  return model;
}

Model Pumpkins() {
  Model model;
  for (const Vec3& at : {Vec3(0.2F, 0.5F, -1), Vec3(-0.5F, 0.55F, 0.3F), Vec3(0.7F, 0.42F, 0.9F)}) {
    model.Ball(at, at.y * 1.4F, kEmber, 7).Scale({1, 0.75F, 1}).Mottle(0.08F);
    model.Block(at * Vec3(1, 1.9F, 1), {0.14F, 0.3F, 0.14F}, kLeafDark);
  }
  return model;
}

Model LampPost() {
  Model model;
  model.Block({}, {0.7F, 0.4F, 0.7F}, kStone, {0.7F, 0.7F});
  model.Block({}, {0.28F, 4.2F, 0.28F}, kWoodDark);
  model.Box({0, 4, 0.5F}, {0.2F, 0.2F, 1.3F}, kWoodDark);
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
  model.Beam({1.8F, 0.8F, -1.8F}, {1.4F, 3.9F, 1.4F}, 0.16F, kWood).MirrorZ().Around(4);
  model.Cylinder({0, 4.5F, 0}, 2.6F, 0.25F, kWoodDark);
  model.Cylinder({0, 4.75F, 0}, 2.1F, 2.8F, kWood, 10).Mottle(0.08F);
  model.Cylinder({0, 5.3F, 0}, 2.16F, 0.2F, kSlate, 10).Repeat(2, {0, 1.4F, 0});
  model.Cone({0, 7.55F, 0}, 2.6F, 1.3F, kTeal, 10);
  return model;
}

Model Wagon() {
  Model model;
  model.Block({0, 0.9F, 0}, {2.2F, 0.9F, 4.6F}, kTeal);
  model.Rod({0, 2.2F, -2.1F}, {0, 2.2F, 2.1F}, 1.35F, kCream, 8).Paint(engine::kForward, kInk).Mottle(0.03F);
  model.Rod({0, 2.2F, -1.5F}, {0, 2.2F, -1.35F}, 1.4F, kDirt, 8).Repeat(3, {0, 0, 1.42F});
  AddWheels(model, 1.5F, 0.7F);
  AddWheels(model, -1.4F, 0.9F);
  return model;
}

Model OreHeap() {
  Model model;
  model.Lathe({}, {{2, 0}, {1.2F, 1}, {0, 1.6F}}, kSlate, 7).Roughen(0.2F).Mottle(0.1F);
  model.Ball({0.9F, 1, 0.3F}, 0.35F, kGold, 4).Glow().Around(3);
  model.Add(items::Pickaxe(), {1.9F, 0.35F, 0.9F}).Turn({0, 0, 25});
  return model;
}

Model TimberFrame(float width) {
  const float side = width / 2;
  Model model;
  model.Block({0, 0, side}, {0.8F, 6.6F, 0.8F}, kWood).MirrorZ();
  model.Box({0, 6.6F, 0}, {0.9F, 0.7F, width + 2}, kWoodDark);
  model.Beam({0, 4.6F, side}, {0, 6.4F, side - 1.8F}, 0.45F, kWood).MirrorZ();
  model.Add(Lantern(), {0.2F, 6.2F, side - 3}).Scale(1.3F).MirrorZ();
  return model;
}

Model Windmill() {
  Model model;
  model.Cylinder({}, 3.1F, 1, kStone).Mottle();
  model.Lathe({0, 1, 0}, {{2.9F, 0}, {1.9F, 6}}, kCream).Mottle(0.02F);
  model.Lathe({0, 7, 0}, {{2.4F, 0}, {1.8F, 1.4F}, {0, 2.6F}}, kRed);
  model.Block({2.7F, 0, 0}, {0.6F, 2.6F, 1.4F}, kWoodDark);
  model.Box({2.1F, 4.8F, 0}, {0.3F, 0.9F, 0.8F}, kDenim);
  model.Rod(kSailHub - Vec3(1.2F, 0, 0), kSailHub + Vec3(0.4F, 0, 0), 0.35F, kWoodDark);
  return model;
}

Model WindmillSails() {
  Model model;
  model.Beam({}, {0, 0, 5}, 0.22F, kWoodDark).Around(4);
  model.Box({0.65F, 0, 3.1F}, {1.2F, 0.08F, 3.6F}, engine::kWhite).Around(4);
  model.All().Turn({0, 0, -90});
  return model;
}

}  // namespace content::props
