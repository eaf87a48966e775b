/*
 * Makes the things that are worked for resources: trees, a wrecked car and a pile of gears. Each
 * has an outer object that stays put, with the obstacle on it or beside the node, and an inner one
 * that carries the node component, its trigger and the parts that change. AddNode joins the two,
 * so the inner object must already have a parent. Meshes are built on the first call and shared by
 * later ones, while hit points, yields and effects are set for each node.
 */
#include "content/templates/base/nodes.h"

#include <algorithm>
#include <array>

#include "base/wood/bunch_of_gears.h"
#include "base/wood/car_gear.h"
#include "base/wood/tree.h"
#include "content/art/effects.h"
#include "content/art/items.h"
#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/art/theme.h"
#include "content/templates/actors/overheads.h"
#include "content/templates/actors/tokens.h"
#include "content/templates/base/fittings.h"
#include "core/camera/clears_the_view.h"
#include "core/level/layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/particles.h"
#include "engine/animation/repertoire.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "screens/hud/hp_bar.h"

namespace content {
namespace {

using namespace palette;
using engine::Clip;

constexpr float kRegrowthSeconds = 12;
constexpr float kRefillSeconds = 20;
constexpr int kPileGears = 8;
constexpr float kPileRadius = 1.2F;

using TreeLook = std::array<Mesh, 5>;

/// Two lengths of trunk and three clumps of leaves, with fruit to tell it from the scenery.
TreeLook FruitTree(Color leaves, Color fruit) {
  std::array<Model, 5> parts;
  // The lengths meet at y = 1.5 with the same radius of 0.44, so the trunk looks whole. Each has a
  // pale top, which looks like a fresh cut when nothing is above it. The order of parts, from the
  // foot up, is also that of the tree's list.
  parts[0].Lathe({0, 0.4F, 0}, {{0.52F, 0}, {0.44F, 1.1F}}, kWood, 6).Paint(engine::kUp, kWoodLight);
  parts[1].Lathe({0, 1.5F, 0}, {{0.44F, 0}, {0.36F, 1.5F}}, kWood, 6).Paint(engine::kUp, kWoodLight);
  const auto clump = [&](Model& part, Vec3 center, float radius, float shade) {
    part.Ball(center, radius, leaves.Shaded(shade)).Scale({1, 0.85F, 1}).Roughen(0.15F).Mottle();
    // The fruit's middle is 0.88 of the radius from the centre, so it sits half sunk in the
    // leaves, on the side toward +z.
    part.Ball(center + radius * Vec3(0.35F, 0.3F, 0.75F), 0.26F, fruit, 4);
  };
  clump(parts[2], {-0.7F, 3.6F, 0.2F}, 1.55F, 0.94F);
  clump(parts[3], {0.85F, 3.8F, 0.1F}, 1.45F, 1);
  clump(parts[4], {0, 4.9F, -0.2F}, 1.4F, 1.1F);
  TreeLook look;
  std::ranges::transform(parts, look.begin(), &Model::Build);
  return look;
}

Model Stump() {
  Model model;
  model.Cylinder({}, 1.35F, 0.09F, kSoil.Shaded(1.15F), 7);
  model.Lathe({}, {{0.85F, 0}, {0.55F, 0.42F}}, kWoodDark, 6).Paint(engine::kUp, kWoodLight);
  return model;
}

/// Along x.
Model Pickup() {
  Model car;
  car.Rounded({0, 1, 0}, {5, 1, 2.3F}, 0.2F, kRust).Mottle(0.1F);
  car.Block({-0.2F, 1.5F, 0}, {2, 1.05F, 2.1F}, kIce.Shaded(0.8F), {0.75F, 0.85F});
  car.Block({-0.2F, 2.5F, 0}, {1.7F, 0.16F, 1.95F}, kCream);
  car.Block({-1.8F, 1.45F, 0}, {1.1F, 0.1F, 1.8F}, kInk);
  car.Add(items::Gear(), {-1.8F, 1.75F, 0.3F}).Turn({-50, 20, 0});
  car.Block({1.7F, 1.4F, 0}, {1.3F, 0.4F, 1.6F}, kSlate);
  car.Box({1.5F, 2.2F, -0.95F}, {1.5F, 1.5F, 0.12F}, kRust.Shaded(1.15F)).Turn({-15, 0, 0});
  car.Box({2.5F, 0.65F, 0}, {0.25F, 0.3F, 2.5F}, kSteel).MirrorX();
  car.Rod({-1.5F, 0.6F, 0.85F}, {-1.5F, 0.6F, 1.3F}, 0.6F, kInk, 8).MirrorZ();
  car.Rod({-1.5F, 0.6F, 1.2F}, {-1.5F, 0.6F, 1.35F}, 0.28F, kSteel);
  car.Block({1.5F, 0, 1}, {0.9F, 0.6F, 0.6F}, kStone).MirrorZ();
  car.Cylinder({1.4F, 0, 1.75F}, 0.55F, 0.3F, kInk, 8);
  return car;
}

/// The trigger by which sensors and finders know a node.
template <class T>
T& AddNode(Object& object, float radius) {
  object.SetLayer(game::layers::kNode);
  engine::AddTrigger<engine::SphereCollider>(object, radius, engine::kUp);
  auto& node = object.Add<T>();
  // A sibling of the node, so that the spot does not move or shrink with it. At 2.3 it is clear of
  // the obstacles, the deepest of which, the car's, ends at 2.6 / 2 = 1.3.
  node.BotPoint = object.Parent()->AddChild("pad", {0, 0, 2.3F});
  return node;
}

}  // namespace

game::Tree& AddChoppableTree(Object& parent, Vec3 position, Foliage foliage, int hp) {
  static const TreeLook green = FruitTree(Color::Hex(0x86d455), kRed);
  static const TreeLook autumn = FruitTree(kGold, kCrimson);
  static const Mesh stump = Stump().Build();

  // It shakes and shrinks, so the obstacle is its stump.
  Object& thing = AddThing(parent, "tree", position);
  Show(thing, "stump", stump).Add<engine::CapsuleCollider>(0.55F, 4.0F, engine::kUp);

  auto& tree = AddNode<game::Tree>(thing.AddChild("crown"), 1);
  for (const Mesh& part : foliage == Foliage::kGreen ? green : autumn)
    tree.parts.emplace_back(Show(tree.Owner(), "part", part));
  tree.MaxHp = hp;
  // It peaks at 0.8 early on and is back at zero by 0.5, so that a shake leaves no lasting offset.
  tree.curve = {{0, 0}, {0.15F, 0.8F}, {0.35F, 0.1F}, {0.5F, 0}};
  tree.speedShake = 0.6F;
  tree.spawnCD = kRegrowthSeconds;
  tree.flyLog = tokens::FlyLog();
  tree.plus = tokens::Plus();
  tree.particle = effects::Add(thing, effects::Waiting(effects::Chips(kWoodLight)), {0, 1.5F, 0});
  // The position counts from the wood chips at 1.5, so the leaf chips start at 1.5 + 2.5 = 4,
  // among the leaves.
  effects::Add(tree.particle->Owner(), effects::Waiting(effects::Chips(foliage == Foliage::kGreen ? kLeaf : kAmber)),
               {0, 2.5F, 0});
  thing.Add<game::ClearsTheView>();
  tree.HpBar = AddHealthBar(thing, 6.8F, ui::kYellow);
  tree.HpBar->Hide();
  return tree;
}

game::CarGear& AddGearCar(Object& parent, Vec3 position, float yaw, int gears_per_hit, int hits) {
  static const Mesh body = Pickup().Build();
  static const Mesh wheel = [] {
    Model flat;
    flat.Add(items::Gear()).Turn({-90, 0, 0}).Scale(1.6F);
    return flat.Build();
  }();
  // Clips find their targets by object name, so "body" and "valve" must match the names given
  // below. The last clip undoes the other two: it stops the rocking and brings the valve back to
  // full size.
  static const engine::SharedRepertoire moods =
      engine::Repertoire()
          .When("state", game::CarGear::kWorked,
                Clip::Loop(0.3F).Turn("body", {{0, {1.5F, 0, 1}}, {0.5F, {-1.5F, 0, -1}}}))
          .When("state", game::CarGear::kEmpty,
                Clip::Once(0.3F).Scale("valve", {{0, engine::kOne}, {1, engine::kZero}}))
          .Otherwise(Clip::Once(0.1F).Hold("body", engine::kZero).Scale("valve", {{0, engine::kOne}}));

  Object& thing = AddThing(parent, "gear car", position, yaw);
  AddSolid(thing, {5, 2.5F, 2.6F});
  auto& car = AddNode<game::CarGear>(thing.AddChild("wreck"), 1.5F);
  Object& shell = Show(car.Owner(), "body", body);
  // The object named "valve" is the spawn point, and the field car.valve is the wheel beneath it.
  // The clip for an empty car scales the former, which takes the wheel along without touching the
  // wheel's own scale.
  car.spawnPos = shell.AddChild("valve", {1.7F, 2.05F, 0.1F});
  car.valve = Show(*car.spawnPos, "wheel", wheel);
  car.animator = car.Owner().Add<engine::Animator>(moods);
  car.gear = tokens::Gear();
  car.cost = gears_per_hit;
  car.maxRes = hits;
  car.restartTime = kRefillSeconds;

  Object& sign = ui::WorldSign(thing, "progress", {0, 1.6F, 0.4F});
  ui::Disc(sign, ui::At(0, 0, 96, 96), ui::kSmoke);
  // Smaller than the disc behind it by 96 - 82 = 14, which leaves a dark edge of 7 all round.
  car.fill = ui::Disc(sign, ui::At(0, 0, 82, 82), ui::kBlue);
  car.fill->fill_mode = engine::FillMode::kClockwise;
  car.progressCount = ui::Label(sign, "", ui::At(0, 0, 80, 60));
  car.progress = sign;
  return car;
}

game::BunchOfGears& AddGearPile(Object& parent, Vec3 position, int index, int gears_per_hit) {
  static const Mesh gear = items::Gear().Build();
  static const Mesh scrap = [] {
    Model heap;
    heap.Lathe({}, {{1.6F, 0}, {1.1F, 0.6F}, {0, 1.1F}}, kSlate, 7).Roughen(0.15F).Mottle(0.12F);
    heap.Beam({-1.2F, 0.2F, -0.6F}, {-0.5F, 2, -0.9F}, 0.25F, kRust);
    heap.Rod({1.4F, 0.2F, -0.3F}, {0.5F, 1.6F, -1}, 0.2F, kEmber);
    return heap.Build();
  }();
  Object& thing = AddThing(parent, "gear pile", position);
  // Round the scrap as it stands at his knee, so that he works it from its foot and is never seen inside it.
  thing.AddChild("solid").Add<engine::CapsuleCollider>(kPileRadius, 4.0F, engine::kUp);
  auto& pile = AddNode<game::BunchOfGears>(thing.AddChild("heap"), 1.5F);
  Show(pile.Owner(), "scrap", scrap);
  for (int i = 0; i < kPileGears; ++i) {
    // A spiral from the foot to the top.
    const float up = static_cast<float>(i) / (kPileGears - 1);
    const float yaw = 137 * static_cast<float>(i);
    // The radius shrinks with the square of the height, so the spiral stays wide at the foot and
    // closes near the top. Gear 0 is at height 0.5 and radius 1.3, gear 3 at about 0.93 and 1.08,
    // and gear 7 at 1.5 and 0.1. Steps of 137 degrees keep neighbours from lining up.
    const Vec3 at = engine::Euler(0, yaw, 0) * Vec3(0, 0.5F + up, 1.3F - 1.2F * up * up);
    Object& piece = Show(pile.Owner(), "gear", gear, at, {-55, yaw, 0});
    piece.SetLocalScale(1.2F);
    pile.gears.emplace_back(piece);
  }
  pile.gear = tokens::Gear();
  pile.cost = gears_per_hit;
  pile.index = index;
  pile.spark = effects::Add(pile.Owner(), effects::Waiting(effects::Sparks(kGold)), {0, 1.3F, 0});
  return pile;
}

}  // namespace content
