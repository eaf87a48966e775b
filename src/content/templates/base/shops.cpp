/*
 * Models the shops out of primitive shapes and turns them into working buildings or stands. Each
 * model function returns either a Facade, whose lights are kept apart from its body, or a plain
 * Model. AddShop takes a Look made from a Facade and sets up something to be paid for, with a plot
 * and a drop point; AddStand takes a bare mesh and makes something that is simply there. The
 * public functions pair a model with a component, an icon and a colour, and keep the built model
 * in a static, so it is made on the first call and shared by later ones.
 */
#include "content/templates/base/shops.h"

#include <string>
#include <utility>
#include <vector>

#include "base/buildings/walk_in_points.h"
#include "base/buildings/walk_in_shop.h"
#include "content/art/architecture.h"
#include "content/art/effects.h"
#include "content/art/icons.h"
#include "content/art/items.h"
#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/art/trap_models.h"
#include "content/templates/base/fittings.h"
#include "content/templates/base/site.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"

namespace content {
namespace {

using namespace palette;
using namespace architecture;

// Used for the plot of a shop and the solid of a stand alike, so a model should keep roughly
// within 6 by 6.
constexpr Vec3 kShopSize{6, 4, 6};
// Shared by the chimney in Forge and the smoke in AddWeaponShop, which would drift apart if either
// had its own copy.
constexpr Vec3 kForgeChimney{1.9F, 0, -1.2F};

Model Bottle(Color color) {
  Model model;
  model.Lathe({}, {{0.22F, 0}, {0.36F, 0.3F}, {0.12F, 0.6F}, {0.14F, 0.85F}}, color, 5).Paint(engine::kUp, kWood);
  return model;
}

Model Crossed(const Model& thing, float degrees) {
  Model model;
  // The mirrored copy leans the other way, so 40 degrees gives one at 40 and one at -40, crossing
  // at the origin of `thing`. Where that origin lies along the handle decides where the pair
  // crosses.
  model.Add(thing).Turn({0, 0, degrees}).MirrorX();
  return model;
}

Model Sword() {
  Model model;
  model.Extrude({}, {{0.09F, -0.25F}, {0.09F, 0.48F}, {0, 0.64F}, {-0.09F, 0.48F}, {-0.09F, -0.25F}}, 0.06F,
                engine::kWhite);
  model.Box({0, -0.28F, 0}, {0.4F, 0.1F, 0.1F}, kGold);
  model.Box({0, -0.45F, 0}, {0.11F, 0.3F, 0.08F}, kWoodDark);
  return model;
}

Model Musket() {
  Model model;
  model.Box({0, 0.2F, 0}, {0.13F, 0.9F, 0.1F}, kInk);
  model.Block({0, -0.6F, 0}, {0.3F, 0.6F, 0.14F}, kWoodLight, {0.55F, 1});
  return model;
}

Model Shield() {
  Model model;
  model.Extrude({}, {{0.42F, 0}, {0.42F, 0.45F}, {-0.42F, 0.45F}, {-0.42F, 0}, {0, -0.55F}}, 0.1F, kGold);
  // The steps build on each other: one slanted strip, mirrored into a chevron, then repeated 0.24
  // higher, four strips in all.
  model.Box({0.13F, -0.04F, 0.06F}, {0.42F, 0.14F, 0.06F}, kRed).Turn({0, 0, -38}).MirrorX().Repeat(2, {0, 0.24F, 0});
  return model;
}

Facade Apothecary() {
  Facade shop;
  shop.body.Add(House({{5.2F, 3.4F, 4.2F}, kCream, kPink, kWood}), {0, 0, -0.7F});
  shop.body.Add(Awning(4.8F, 1.1F, kPink), {0, 3.3F, 1.4F});
  shop.body.Add(Counter(4.4F, kTeal), {0, 0, 2.45F});
  float x = -1.5F;
  // The increment comes after use, so the four bottles stand at -1.5, -0.5, 0.5 and 1.5, evenly
  // about the middle of the counter.
  for (const Color tonic : {kRed, kLeaf, kIce, kGold}) shop.body.Add(Bottle(tonic), {x++, 1.38F, 2.6F});
  AddWindow(shop, {0, 2, 1.4F}, {3.2F, 1});
  shop.body.Add(Emblem(items::Heart(), engine::kWhite), {0, 4.9F, 2.5F});
  return shop;
}

Facade Forge() {
  Facade shop;
  shop.body.Add(House({{5.4F, 3.2F, 4.2F}, kStone, kRed, kWoodDark, 1.9F, Ridge::kAcross}), {0, 0, -0.7F});
  shop.body.Add(Chimney(6), kForgeChimney);
  shop.body.Block({1.3F, 0, 1.5F}, {2, 2, 0.9F}, kRust, {0.75F, 0.6F}).Mottle();
  shop.body.Block({1.3F, 0.4F, 1.65F}, {1.1F, 0.9F, 0.6F}, kInk);
  // The opening's front face is at 1.65 + 0.3 = 1.95, so the glow at 1.98 lies just ahead of it.
  // On the same plane the two would flicker.
  shop.lights.Decal({1.3F, 0.8F, 1.98F}, {0.9F, 0.6F}, kEmber).Glow();
  AddWindow(shop, {-1.3F, 1.9F, 1.4F}, {1.3F, 0.9F});

  shop.body.Cylinder({-1.3F, 0, 2.5F}, 0.6F, 0.6F, kWood, 6);
  shop.body.Block({-1.3F, 0.6F, 2.5F}, {0.6F, 0.55F, 0.45F}, kSlate, {2.2F, 1.4F});
  shop.body.Cone({-1.85F, 0.98F, 2.5F}, 0.22F, 0.7F, kSlate, 4).Turn({0, 0, 90});
  shop.body.Add(Barrel(kWood), {2.5F, 0, 2.5F}).Scale(0.85F);
  shop.body.Add(Emblem(Crossed(Musket(), 40), kEmber), {-0.4F, 5, 1});
  return shop;
}

Facade Joinery() {
  Facade shop;
  shop.body.Add(House({{5.2F, 3.2F, 3.8F}, kWoodLight, kLeafDark, kWoodDark}), {0, 0, -0.9F});
  AddWindow(shop, {-1.3F, 2, 1}, {1.2F, 0.9F});
  shop.body.Add(Counter(2.6F, kWoodDark), {-1.4F, 0, 2.3F});
  shop.body.Add(items::Board(), {-1.4F, 1.5F, 2.3F}).Scale(1.3F).Turn({0, 15, 0});

  Model gate;
  gate.Block({-0.75F, 0, 0}, {0.45F, 2.5F, 0.14F}, kWood).Repeat(4, {0.5F, 0, 0}).Mottle(0.08F);
  gate.Box({0, 0.5F, 0.1F}, {2.1F, 0.28F, 0.12F}, kSteel).Repeat(2, {0, 1.5F, 0});
  gate.Beam({-0.9F, 0.55F, 0.1F}, {0.9F, 1.95F, 0.1F}, 0.2F, kWoodDark);
  shop.body.Add(gate, {1.3F, 0, 2.2F}).Turn({-22, 0, 0});
  AddLantern(shop, {2.6F, 2.4F, 1.4F});

  Model hammer;
  // Shifted down before Crossed turns it, so that the two hammers cross part-way up the handle and
  // not at its end.
  hammer.Add(items::Hammer(), {0, -0.3F, 0}).Turn({0, 90, 0}).Scale(0.7F);
  shop.body.Add(Emblem(Crossed(hammer, 35), kTeal), {0, 4.7F, 2.1F});
  return shop;
}

Facade Workshop() {
  Facade shop;
  shop.body.Block({}, {6, 0.3F, 5.6F}, kSlate);
  // One outline serves the hull and its ribs. Its lowest points, at -1, meet the ground because
  // both are placed at a height of 1.
  std::vector<Vec2> arch{{2.7F, -1}, {2.7F, 0.8F}, {2, 2.3F},     {0.8F, 3},
                         {-0.8F, 3}, {-2, 2.3F},   {-2.7F, 0.8F}, {-2.7F, -1}};
  shop.body.Extrude({0, 1, -0.5F}, arch, 4.2F, kTeal).Mottle();
  // Grown by 5 percent across but not in depth, the ribs stand out from the hull: 2.7 * 1.05 =
  // 2.835 at the sides.
  shop.body.Extrude({0, 1, -2.5F}, arch, 0.3F, kSteel).Scale({1.05F, 1.05F, 1}).Repeat(3, {0, 0, 1.95F});
  shop.body.Block({0, 0.3F, 1.6F}, {3, 2.3F, 0.2F}, kGold);
  // The door's face is at 1.6 + 0.1 = 1.7. Dark opening, glow and slats follow at 1.72, 1.74 and
  // 1.76, each a little ahead of the last so that they layer without flicker.
  shop.body.Decal({0, 1.35F, 1.72F}, {2.5F, 2.1F}, kInk);
  shop.lights.Decal({0, 0.85F, 1.74F}, {2.5F, 1.1F}, kLamplight).Glow();
  shop.body.Decal({0, 1.6F, 1.76F}, {2.5F, 0.26F}, kSteel).Repeat(3, {0, 0.33F, 0});
  shop.body.Add(Crate(1.1F, kWood), {-2.3F, 0.3F, 2.3F});
  shop.body.Add(trap_models::GunHead(), {-2.3F, 1.8F, 2.3F}).Scale(0.65F).Turn({0, 50, 0});
  shop.body.Add(Barrel(kRed), {2.3F, 0.3F, 2.3F});
  shop.body.Add(Emblem(items::Gear(), kGold), {0, 4.4F, 1.5F});
  return shop;
}

Facade DrillHall() {
  Facade shop;
  shop.body.Add(House({{5.2F, 3.2F, 3.8F}, kWood, kDenim, kCream, 1.8F, Ridge::kAcross}), {0, 0, -0.9F});
  AddDoorway(shop.body, {0, 0.3F, 1}, {1.2F, 2}, kDenim);
  for (const float x : {-1.7F, 1.7F}) AddWindow(shop, {x, 2, 1}, {0.7F, 0.8F});

  shop.body.Block({-2.1F, 0, 2.4F}, {0.2F, 2, 0.2F}, kWoodDark);
  shop.body.Box({-2.1F, 1.6F, 2.4F}, {1.7F, 0.2F, 0.2F}, kWoodDark);
  shop.body.Rounded({-2.1F, 1.35F, 2.4F}, {0.85F, 1, 0.6F}, 0.15F, kGold);
  shop.body.Ball({-2.1F, 2.25F, 2.4F}, 0.42F, kWoodLight);

  Model target;
  // The three discs share a back plane and differ in length, so each smaller ring stands 0.04 in
  // front of the larger one and stays visible.
  target.Rod({}, {0, 0, 0.16F}, 0.85F, kRed, 8);
  target.Rod({}, {0, 0, 0.2F}, 0.56F, kCream, 8);
  target.Rod({}, {0, 0, 0.24F}, 0.26F, kRed, 6);
  shop.body.Add(target, {2, 0.85F, 2.3F}).Turn({-25, 0, 0});
  shop.body.Add(Flag(3, kGold), {2.2F, 4, -0.9F});
  shop.body.Add(Emblem(Shield(), kSlate), {0, 4.9F, 0.7F});
  return shop;
}

Facade MusterTent() {
  constexpr int kSides = 10;
  Facade shop;
  shop.body.Lathe({0, 0, -0.2F}, {{2.9F, 0}, {2.6F, 2.5F}}, kCream, kSides).Mottle();
  for (const Color cloth : {kRed, kCream}) {
    Model gore;
    // Each cloth makes every other panel of the roof: five of them, 72 degrees apart. A panel of
    // half width 1.02 at distance 3.14 spans 36 degrees, so the second cloth, turned by 36, fills
    // the gaps exactly. A change to kSides needs new values for both the width and the turn, and
    // an even number, since it is halved.
    gore.Polygon({{-1.02F, 2.4F, 3.14F}, {1.02F, 2.4F, 3.14F}, {0, 5.2F, 0}}, cloth).Around(kSides / 2);
    gore.Polygon({{-1.02F, 2.4F, 3.14F}, {0, 1.8F, 3.14F}, {1.02F, 2.4F, 3.14F}}, cloth).Around(kSides / 2);
    shop.body.Add(gore, {0, 0, -0.2F}).Turn({0, cloth == kRed ? 0 : 36, 0});
  }
  // The top is set back from 2.62 to 2.36 to follow the lean of the tent wall, which narrows from
  // 2.9 to 2.6. Upright, the doorway would stand away from the wall at the top.
  shop.body.Polygon({{-0.85F, 0, 2.62F}, {0.85F, 0, 2.62F}, {0, 2.3F, 2.36F}}, kInk);
  shop.body.Add(Flag(2, kDenim), {0, 5, -0.2F});
  shop.body.Add(Barrel(kWood), {-2.4F, 0, 2.4F});
  // Turned almost upside down, the blade points into the barrel and the grip shows above it.
  shop.body.Add(Sword(), {-2.4F, 1.7F, 2.4F}).Scale(1.6F).Turn({0, 0, 170});
  shop.body.Block({2.4F, 0, 2.5F}, {0.2F, 2, 0.2F}, kWoodDark);
  AddLantern(shop, {2.4F, 2, 2.5F});
  shop.body.Add(Emblem(Crossed(Sword(), 38), kDenim, 1.1F), {0, 4, 2.1F});
  return shop;
}

Model MarketStall() {
  Model stall;
  stall.Block({}, {6, 0.25F, 5.4F}, kWood).Paint(engine::kUp, kWoodLight);
  stall.Block({2.6F, 0, -2.3F}, {0.3F, 4.9F, 0.3F}, kWoodDark).MirrorX();
  stall.Block({2.6F, 0, 0.3F}, {0.3F, 3.9F, 0.3F}, kWoodDark).MirrorX();
  stall.Add(Awning(6, 3.2F, kLeafDark), {0, 5, -2.6F});
  stall.Add(Counter(5.4F, kLeafDark), {0, 0.25F, 1.9F});
  float x = -2;
  for (const Model& ware : {items::Gear(), items::Log(), items::Meat(), items::Dynamite()}) {
    stall.Add(ware, {x, 2.1F, 2}).Turn({-25, 0, 0});
    // Four wares from -2 in steps of 1.33 end at 1.99, which centres the row on the counter.
    x += 1.33F;
  }
  stall.Add(Crate(1.4F, kWood), {1.6F, 0.25F, -0.4F}).MirrorX();
  stall.Add(Emblem(items::Coin(), kTeal), {0, 5.4F, -0.4F});
  return stall;
}

Model ChestDais() {
  Model dais;
  dais.Cylinder({}, 3.1F, 0.4F, kStone).Mottle();
  // The top of this step is at 0.4 + 0.4 = 0.8, the height at which AddChestStand puts the chest.
  // Change them together.
  dais.Cylinder({0, 0.4F, 0}, 2.4F, 0.4F, kGold).Paint(engine::kUp, kEnemyCloth);
  dais.Add(Flag(5, kCrystal), {2.2F, 0, -1.6F}).MirrorX();
  dais.Add(items::Diamond(), {2.2F, 1, 1.5F}).MirrorX();
  return dais;
}

Model PrizeChest() {
  Model chest = ChestBody(kDenim, kGold);
  chest.Add(ChestLid(kDenim, kGold), kChestHinge);
  // Scales body and lid as one, after the lid is on its hinge, so the joint stays closed. Lid and
  // body share one mesh and cannot move separately.
  chest.All().Scale(1.25F);
  return chest;
}

template <class T>
T& AddShop(Object& parent, std::string name, const Site& site, const Look& look, const engine::Sprite& icon,
           Color color) {
  auto& shop = AddBuilding<T>(parent, std::move(name), site);
  AddPlot(shop, kShopSize);
  const Vec3 pad = AddWalkInPad(shop.Owner()).LocalPosition();
  AddDropPoint(shop, pad, site.resource);
  // The mat goes on the model that Erect returns and not on the building itself, while the pad
  // position was taken from the building's own object.
  AddMat(Erect(shop, look), pad, icon, color);
  return shop;
}

template <class T>
T& AddStand(Object& parent, std::string name, const Site& site, const Mesh& mesh, const engine::Sprite& icon,
            Color color) {
  // Only position and yaw of the site are used: a stand has no cost, no index and no drop point,
  // and its body is shown from the start.
  Object& stand = AddThing(parent, std::move(name), site.position, site.yaw);
  Show(stand, "body", mesh);
  AddSolid(stand, kShopSize);
  AddMat(stand, AddWalkInPad(stand).LocalPosition(), icon, color);
  return stand.Add<T>();
}

}  // namespace

game::HealShop& AddHealShop(Object& parent, const Site& site) {
  static const Look look(Apothecary());
  return AddShop<game::HealShop>(parent, "heal shop", site, look, icons::Heart(), kPink);
}

game::WeaponShop& AddWeaponShop(Object& parent, const Site& site) {
  static const Look look(Forge());
  auto& shop = AddShop<game::WeaponShop>(parent, "weapon shop", site, look, icons::Target(), kEmber);
  // Light and TurtnOnModel are dereferenced here and below, so both must be set by the time
  // AddShop returns. The smoke starts 6.3 above the foot of the chimney, which is made with a
  // height of 6.
  effects::Add(*shop.Light, effects::Smoke(kStone, 0.8F), kForgeChimney + Vec3(0, 6.3F, 0));
  shop.alarm = AddAlarmSign(*shop.TurtnOnModel, {-2, 6, 1});
  return shop;
}

game::UpduteDoorBuilding& AddDoorShop(Object& parent, const Site& site) {
  static const Look look(Joinery());
  return AddShop<game::UpduteDoorBuilding>(parent, "door shop", site, look, icons::Door(), kLeafDark);
}

game::UpduteTowerBuilding& AddTrapShop(Object& parent, const Site& site) {
  static const Look look(Workshop());
  return AddShop<game::UpduteTowerBuilding>(parent, "trap shop", site, look, icons::Gear(), kTeal);
}

game::FriendUpduteBuilding& AddSquadShop(Object& parent, const Site& site) {
  static const Look look(DrillHall());
  return AddShop<game::FriendUpduteBuilding>(parent, "squad shop", site, look, icons::UpArrow(), kDenim);
}

game::Recruting& AddRecruitingShop(Object& parent, const Site& site) {
  static const Look look(MusterTent());
  return AddShop<game::Recruting>(parent, "recruiting shop", site, look, icons::Swords(), kRed);
}

game::ExchangeResourseBuilding& AddExchange(Object& parent, const Site& site) {
  static const Mesh mesh = MarketStall().Build();
  return AddStand<game::ExchangeResourseBuilding>(parent, "exchange", site, mesh, icons::Coin(), kLeafDark);
}

game::SetWeaponShop& AddChestStand(Object& parent, const Site& site) {
  static const Mesh dais = ChestDais().Build();
  static const Mesh chest = PrizeChest().Build();
  auto& stand = AddStand<game::SetWeaponShop>(parent, "chest stand", site, dais, icons::Diamond(), kEnemyCloth);
  // The chest is an object of its own, apart from the dais, so the component can handle it alone.
  // The glitter is its child and goes where it goes.
  stand.weaponChest = Show(stand.Owner(), "chest", chest, {0, 0.8F, 0});
  effects::Add(*stand.weaponChest, effects::Glitter(kGold, 2), engine::kUp);
  // AddStand returns just the component, so the pad it made is looked up again from the stand.
  stand.Marker = PadOf(stand);
  return stand;
}

}  // namespace content
