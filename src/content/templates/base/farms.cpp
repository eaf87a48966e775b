/*
 * Builds the corn field and the dairy. Each takes a static look, then a building component with
 * its timings, a template for the harvested item, a trigger zone, a pad and a drop point. Erect
 * comes next and returns the hidden model, on which the mat, the arrow and the crops or cows are
 * hung, so they stay out of sight until the model is switched on. Crops and cows also start hidden
 * one by one, and the farm keeps lists of them.
 */
#include "content/templates/base/farms.h"

#include <fmt/core.h>

#include "base/food/corn_farm.h"
#include "base/food/milk_farm.h"
#include "content/art/architecture.h"
#include "content/art/icons.h"
#include "content/art/items.h"
#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/templates/actors/animals.h"
#include "content/templates/base/fittings.h"
#include "content/templates/base/site.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/template.h"

namespace content {
namespace {

using namespace palette;
using namespace architecture;

constexpr int kCornRows = 4;
constexpr int kCornColumns = 5;
constexpr int kCornSeconds = 4;
constexpr int kMilkSeconds = 5;
constexpr int kMilkPerCow = 4;
constexpr int kStalls = 3;
constexpr Vec3 kBarn{3.7F, 0, -0.6F};
constexpr Vec3 kWindPump{-6.4F, 5.4F, -2.5F};

// Counts along a row from -x to +x, then goes one row back. Index 7 is row 1, column 2, which
// gives x = 0 and z = 2.7 - 1.7 = 1. The 2 centres five columns, so it has to change with
// kCornColumns, and the 2.7 and 1.7 must match the ridges in Field.
Vec3 CornPlace(int index) {
  const int row = index / kCornColumns;
  return {1.65F * static_cast<float>(index % kCornColumns - 2), 0.3F, 2.7F - 1.7F * static_cast<float>(row)};
}

Model CornPlant() {
  Model plant;
  plant.Cone({}, 0.16F, 1.5F, kLeafDark, 3);
  plant.Polygon({{0, 0.3F, 0}, {-0.3F, 0.9F, 0.45F}, {0, 1.15F, 0.95F}, {0.3F, 0.9F, 0.45F}}, kLeaf)
      .Turn({0, 60, 0})
      .Around(3);
  plant.Lathe({0, 0.9F, 0}, {{0, 0}, {0.36F, 0.45F}, {0.28F, 0.95F}, {0, 1.25F}}, kGold, 5).Mottle(0.08F);
  return plant;
}

Model Churn() {
  Model churn;
  churn.Lathe({}, {{0.38F, 0}, {0.38F, 0.7F}, {0.24F, 1.1F}}, engine::kWhite, 5).Paint(engine::kUp, kDenim);
  return churn;
}

Facade Field() {
  Facade farm;
  Model& body = farm.body;
  body.Block({}, {9, 0.18F, 8}, kSoil.Shaded(0.85F));
  body.Block({0, 0.1F, 2.7F}, {8.4F, 0.25F, 1.2F}, kSoil.Shaded(1.1F), {0.97F, 0.5F})
      .Repeat(kCornRows, {0, 0, -1.7F})
      .Mottle();
  // These shoots belong to the body, so each place still shows something green while its full
  // plant is hidden.
  for (int i = 0; i < kCornRows * kCornColumns; ++i) body.Cone(CornPlace(i), 0.22F, 0.5F, kLeaf, 3);
  AddRailing(body, {-4.4F, 0, -3.9F}, {4.4F, 0, -3.9F}, kCream);

  const Vec3 post{3.4F, 0, -3.5F};
  body.Block(post, {0.2F, 3, 0.2F}, kWoodDark);
  body.Box(post + Vec3(0, 2.5F, 0), {2.4F, 0.4F, 0.4F}, kDenim);
  body.Block(post + Vec3(0, 1.5F, 0), {1.2F, 1.2F, 0.55F}, kDenim, {0.75F, 1});
  body.Ball(post + Vec3(0, 3.2F, 0), 0.55F, kEmber);
  body.Lathe(post + Vec3(0, 3.5F, 0), {{0.9F, 0}, {0.4F, 0.15F}, {0, 0.9F}}, kWoodLight, 6);
  body.Block({-4.3F, 0, -3.9F}, {0.22F, 2.8F, 0.22F}, kWoodDark);
  AddLantern(farm, {-4.3F, 2.8F, -3.9F});
  return farm;
}

Facade Dairy() {
  Facade farm;
  Model& body = farm.body;
  // The house is 5 deep, so 2.5 in front of its centre lies the front wall. The door block is 0.2
  // thick with its face at 0.1; the decals at 0.12 and 0.15 keep clear of it and of each other, or
  // they would flicker.
  const Vec3 front = kBarn + Vec3(0, 0, 2.5F);
  body.Add(House({{6, 3.6F, 5}, kRed, kSlate, kCream, 2.3F}), kBarn);
  body.Block(front, {3.3F, 2.8F, 0.2F}, kCream);
  body.Decal(front + Vec3(0, 1.4F, 0.12F), {2.8F, 2.3F}, kRed.Shaded(0.75F));
  // The two strips cross the 2.8 by 2.3 door from corner to corner: its diagonal is about 3.6 long
  // and rises at about 39 degrees.
  for (const float degrees : {-39.0F, 39.0F})
    body.Decal(front + Vec3(0, 1.4F, 0.15F), {3.6F, 0.24F}, kCream).Turn({0, 0, degrees});
  AddWindow(farm, front + Vec3(0, 4.1F, 0));

  body.Block({-3.2F, 0, -0.6F}, {7.2F, 0.12F, 5.2F}, kGold.Shaded(0.9F)).Mottle();
  AddRailing(body, {-6.8F, 0, 2}, {0.4F, 0, 2}, kCream);
  AddRailing(body, {-6.8F, 0, -3.2F}, {0.4F, 0, -3.2F}, kCream);
  AddRailing(body, {-6.8F, 0, -3.2F}, {-6.8F, 0, 2}, kCream);
  // The bench for the churns. Its top at 0.35 is the height at which AddMilkFarm sets them, and
  // its depth, from z 2.35 to 3.45, takes both of their rows.
  body.Block({-3.2F, 0, 2.9F}, {7.4F, 0.35F, 1.1F}, kWood).Paint(engine::kUp, kWoodLight);
  // The tower stands 0.4 behind the hub, so the wheel turns in front of it.
  body.Block({kWindPump.x, 0, kWindPump.z - 0.4F}, {0.9F, kWindPump.y + 0.2F, 0.9F}, kSteel, {0.3F, 0.3F});
  return farm;
}

engine::ClipPlayer& AddWindWheel(Object& model) {
  static const Mesh wheel = [] {
    Model sails;
    sails.Block({0, 0, 0.85F}, {0.55F, 0.08F, 1.2F}, kCream).Turn({0, 0, 20}).Around(6);
    sails.Cylinder({}, 0.3F, 0.25F, kRed, 6);
    // The sails are laid out flat around the y axis, and this tips the finished wheel upright to
    // face z. It has to follow the last part, and the spin below is about z for the same reason.
    sails.All().Turn({90, 0, 0});
    return sails.Build();
  }();
  return Spin(Show(model, "wind wheel", wheel, kWindPump), {0, 0, 360}, 3);
}

// The mesh is captured by value, so the template does not depend on the caller's reference.
engine::Template<> FlyingItem(const Mesh& mesh) {
  return {"harvest", [mesh](Object& item) { Show(item, "model", mesh).SetLocalScale(1.3F); }};
}

/// A prop that springs up when it has grown.
Object& AddCrop(Object& model, const Mesh& mesh, Vec3 at) {
  // The empty name aims the clip at the crop itself. It grows from 0.3 to 1.15 in about 0.25 s,
  // then settles at full size.
  static const engine::SharedClip sprout =
      engine::Clip::Once(0.35F).Scale("", {{0, Vec3(0.3F)}, {0.7F, Vec3(1.15F)}, {1, engine::kOne}});
  Object& crop = Hidden(Show(model, "crop", mesh, at));
  crop.Add<engine::ClipPlayer>(sprout);
  return crop;
}

}  // namespace

game::CornFarm& AddCornFarm(Object& parent, const Site& site) {
  static const Look look(Field());
  static const Mesh plant = CornPlant().Build();
  static const Mesh cob = items::Corn().Build();
  auto& farm = AddBuilding<game::CornFarm>(parent, fmt::format("corn_farm_{}", site.index), site);
  farm.spawnTime = kCornSeconds;
  farm.cornObj = FlyingItem(cob);
  // One zone covers both field and pad: 12.5 deep around z = 2.25, it reaches from -4, the back of
  // the soil, to 8.5, beyond the pad at 7.
  AddZone(farm.Owner(), {9, 12.5F}, {0, 0, 2.25F});
  const Vec3 pad = AddPad(farm.Owner(), 7).LocalPosition();
  AddDropPoint(farm, pad, site.resource);

  Object& model = Erect(farm, look);
  // The model has no offset from the building, so the pad's local position serves for the mat as
  // well as for the drop point.
  AddMat(model, pad, icons::Food(), kGold);
  farm.arrow = AddArrowSign(model, {0, 4.5F, 0});
  for (int i = 0; i < kCornRows * kCornColumns; ++i) farm.corns.emplace_back(AddCrop(model, plant, CornPlace(i)));
  return farm;
}

game::MilkFarm& AddMilkFarm(Object& parent, const Site& site) {
  static const Look look(Dairy());
  static const Mesh churn = Churn().Build();
  static const Mesh bottle = items::Milk().Build();
  auto& farm = AddBuilding<game::MilkFarm>(parent, fmt::format("milk_farm_{}", site.index), site);
  farm.spawnTime = kMilkSeconds;
  farm.resourcCount = kMilkPerCow;
  farm.cost = 10;
  farm.milkObj = FlyingItem(bottle);
  AddPlot(farm, {14, 3, 7});
  const Vec3 pad = AddWalkInPad(farm.Owner()).LocalPosition();
  AddDropPoint(farm, pad, site.resource);

  Object& model = Erect(farm, look);
  AddMat(model, pad, icons::Food(), kWater);
  farm.pump = AddWindWheel(model);
  farm.arrow = AddArrowSign(model, {0, 4, 4});
  // The stalls lie at x = -0.9, -3.2 and -5.5, inside the railings that run from -6.8 to 0.4.
  for (int i = 0; i < kStalls; ++i) {
    Object& stall = Hidden(model.AddChild("cow", {-0.9F - 2.3F * static_cast<float>(i), 0.1F, -0.7F}));
    AddCowFigure(stall);
    farm.cowsModels.emplace_back(stall);
  }
  // Three stalls of four make 12 churns, from x = 0 to -6.27, set alternately in a front and a
  // back row so that neighbours do not touch.
  for (int i = 0; i < kStalls * kMilkPerCow; ++i) {
    farm.milk.emplace_back(AddCrop(model, churn, {-0.57F * static_cast<float>(i), 0.35F, i % 2 == 0 ? 3.15F : 2.65F}));
  }
  return farm;
}

}  // namespace content
