/*
 * Builds the hospital, hotel, kitchen and dog house, each from a facade that is made on the first
 * call and reused. The usual order is plot, pad, repair, then the finished model, because the
 * repair square needs the pad and the later fittings need the model or its lights. Kitchen and dog
 * house share that sequence in FitOut and add their seats afterwards. What is hung on the model
 * belongs to the finished building, while pads and seats hang on the thing itself. The hospital
 * differs in having a tent that is solid from the start.
 */
#include "content/templates/base/homes.h"

#include <fmt/core.h>
#include <array>

#include "base/buildings/fermer_house.h"
#include "base/buildings/player_hospital.h"
#include "base/food/chair.h"
#include "base/food/kitchen.h"
#include "content/art/architecture.h"
#include "content/art/effects.h"
#include "content/art/figure.h"
#include "content/art/icons.h"
#include "content/art/items.h"
#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/art/theme.h"
#include "content/templates/actors/tokens.h"
#include "content/templates/base/fittings.h"
#include "content/templates/base/site.h"
#include "core/save/records.h"
#include "engine/animation/clip_player.h"
#include "engine/math/color.h"

namespace content {
namespace {

using namespace palette;
using namespace architecture;

constexpr Vec3 kHouseSize{6, 4, 6};
/// The tent without the cot before it, and the clinic that is built over it.
constexpr Vec3 kTentSize{4.8F, 4, 4.6F};
constexpr Vec3 kClinicSize{5.6F, 4, 5};
constexpr int kHealth = 60;
constexpr int kRepairCost = 20;
constexpr Vec3 kCot{-4, 0, kPadDistance};
constexpr Vec3 kStovePipe{-1.8F, 0, -1.4F};
constexpr Vec3 kBowl{-3, 0, 3.2F};
constexpr float kTableX = 5.4F;
constexpr Vec3 kTableLegs{0.4F, 1.2F, 4};
constexpr std::array<float, 3> kStoolZ{4, 5.8F, 7.6F};

/// Small enough to vanish inside the clinic that is built over it.
Model FieldHospital() {
  Model model;
  model.Block({}, {4.8F, 1.7F, 4.2F}, kCream, {0.92F, 1});
  model.Gable({0, 1.7F, 0}, {4.3F, 2, 4.6F}, engine::kWhite).Turn({0, 90, 0});
  model.Polygon({{-0.9F, 0, 2.17F}, {0.9F, 0, 2.17F}, {0, 2, 2.17F}}, kSlate);
  model.Add(RedCross(), {0, 2.55F, 2.15F}).Scale(0.9F);
  // The roof drops 2 over half its width of 2.3, a slope of about 41 degrees, so an upright cross
  // must lean back by 90 - 41 = 49 to lie flat on it. At x = 1.15 the roof is 2.7 high, just below
  // the cross.
  model.Add(RedCross(), {1.15F, 2.75F, 0}).Scale(1.6F).Turn({-49, 90, 0}).MirrorX();

  model.Block(kCot, {1.9F, 0.45F, 3.9F}, kSteel);
  model.Block(kCot + Vec3(0, 0.45F, 0), {1.7F, 0.2F, 3.7F}, engine::kWhite);
  model.Block(kCot + Vec3(0, 0.4F, 0.8F), {1.8F, 0.3F, 2.1F}, kTeal);
  model.Rounded(kCot + Vec3(0, 0.75F, -1.35F), {1.2F, 0.25F, 0.7F}, 0.1F, kCream);
  return model;
}

Facade Clinic() {
  Facade clinic;
  clinic.body.Add(House({{kClinicSize.x, 3.8F, kClinicSize.z}, engine::kWhite, kTeal, kRed, 1.8F}));
  AddDoorway(clinic.body, {0, 0.3F, 2.5F}, {1.4F, 2.2F}, kTeal);
  for (const float x : {-1.8F, 1.8F}) AddWindow(clinic, {x, 2.1F, 2.5F}, {0.8F, 1.1F});
  clinic.body.Add(Emblem(RedCross(), engine::kWhite), {0, 5, 3.6F});
  return clinic;
}

Facade Inn() {
  Facade inn;
  // Moved back by 0.4, a house 4.6 deep has its front at 4.6 / 2 - 0.4 = 1.9, the z of the door
  // and windows below. Change one and the others must follow.
  inn.body.Add(House({{5.6F, 5.2F, 4.6F}, kGold.Shaded(0.98F), kRed, kCream, 1.7F, Ridge::kAcross}), {0, 0, -0.4F});
  AddDoorway(inn.body, {0, 0.3F, 1.9F}, {1.3F, 2}, kRed);
  for (const float x : {-1.8F, 1.8F}) AddWindow(inn, {x, 1.6F, 1.9F}, {0.8F, 0.9F});
  for (const float x : {-1.8F, 0.0F, 1.8F}) AddWindow(inn, {x, 3.8F, 1.9F}, {0.8F, 0.9F});
  inn.body.Box({0, 2.8F, 2.15F}, {5.8F, 0.2F, 0.6F}, kWood);
  inn.body.Rounded({1.8F, 0.55F, 2.5F}, {1.4F, 0.6F, 0.6F}, 0.15F, kLeaf).MirrorX();
  inn.body.Box({1.5F, 0.92F, 2.55F}, Vec3(0.24F), kPink).Repeat(2, {0.6F, 0, 0}).MirrorX();
  inn.body.Add(Chimney(2), {1.7F, 5.4F, -1});
  return inn;
}

Facade Diner() {
  Facade diner;
  diner.body.Add(House({{5.4F, 3.4F, 4.2F}, kCream, kEmber, kRed}), {0, 0, -0.7F});
  diner.body.Add(Chimney(5.8F), kStovePipe);
  diner.body.Add(Awning(5, 1.1F, kRed), {0, 3.3F, 1.4F});
  diner.body.Add(Counter(4.6F, kRed), {0, 0, 2.45F});
  diner.body.Lathe({1.2F, 1.38F, 2.5F}, {{0.35F, 0}, {0.55F, 0.25F}, {0.5F, 0.65F}}, kSlate, 6)
      .Paint(engine::kUp, kAmber);
  diner.body.Add(items::Corn(), {-1.2F, 1.6F, 2.6F}).Turn({0, 0, 80});
  AddWindow(diner, {0, 2, 1.4F}, {3.4F, 1});
  diner.body.Add(Emblem(items::Meat(), kGold), {0, 4.9F, 2.5F});

  // Centred on the middle stool, the legs reach from z = 3.8 to 7.8. AddKitchen makes its
  // obstacles from the same constants, so that they stay on the legs.
  diner.body.Block({kTableX, 0, kStoolZ[1]}, kTableLegs, kWoodDark).MirrorX();
  diner.body.Block({kTableX, 1.2F, kStoolZ[1]}, {1.4F, 0.18F, 5.2F}, kWood).Paint(engine::kUp, kWoodLight).MirrorX();
  for (const float z : kStoolZ) {
    diner.body.Block({kTableX - 1.5F, 0, z}, {0.6F, 0.6F, 0.6F}, kRed, {1.5F, 1.5F}).MirrorX();
    diner.body.Cone({kTableX, 1.38F, z}, 0.45F, 0.08F, engine::kWhite, 6).MirrorX();
  }
  return diner;
}

Facade Kennel() {
  Model bone;
  bone.Box({}, {0.75F, 0.2F, 0.16F}, engine::kWhite);
  bone.Ball({0.4F, -0.12F, 0}, 0.17F, engine::kWhite, 5).Repeat(2, {0, 0.24F, 0}).MirrorX();

  Facade kennel;
  kennel.body.Add(House({{3.4F, 2.2F, 3.4F}, kDenim, kRed, kCream, 1.5F}));
  kennel.body.Extrude({0, 1, 1.7F},
                      {{0.7F, -0.7F}, {0.7F, 0.5F}, {0.3F, 0.95F}, {-0.3F, 0.95F}, {-0.7F, 0.5F}, {-0.7F, -0.7F}}, 0.1F,
                      kInk);
  kennel.body.Add(Emblem(bone, kWood, 0.9F), {0, 3.4F, 2.6F});
  kennel.body.Lathe(kBowl + Vec3(0, 0, 1.4F), {{0.75F, 0}, {0.6F, 0.4F}}, kRed).Paint(engine::kUp, kSoil);
  AddLantern(kennel, {1.5F, 1.2F, 2});
  return kennel;
}

template <class T>
T& AddSeat(game::EatingPlace& place, Vec3 at, float yaw) {
  // The seat is a child of the place and not of its model, so it is there before the building is
  // finished. The caller links the chair back to its place, since that field differs between the
  // chair types.
  Object& seat = place.Owner().AddChild("seat", at);
  seat.SetLocalRotation(engine::Euler(0, yaw, 0));
  auto& chair = seat.Add<T>();
  chair.SitPosition = seat;
  place.chairs.emplace_back(chair);
  return chair;
}

/// The solid, the pad and the repair that kitchen and dog house have alike.
Object& FitOut(game::EatingPlace& place, const Look& look, Vec3 size, int repair_cost) {
  AddPlot(place, size);
  place.WaitPoint = AddWalkInPad(place.Owner());
  MakeRepairable(place, kHealth, repair_cost);
  // RepairPanel is set by MakeRepairable, so this cannot come earlier. The panel is out at the
  // pad, and the negative distance brings the smoke back over the building. It is switched on here
  // because the panel above it decides when it shows.
  AddWreckage(*place.RepairPanel, {0, size.y, -kPadDistance}).SetActive(true);
  return Erect(place, look);
}

}  // namespace

game::PlayerHospital& AddHospital(Object& parent, const Site& site) {
  static const Mesh tent = FieldHospital().Build();
  static const Look look(Clinic());
  auto& hospital = AddBuilding<game::PlayerHospital>(parent, "hospital", site);
  Object& thing = hospital.Owner();
  Show(thing, "tent", tent);
  AddSolid(thing, kTentSize);
  // The clinic's obstacle is on the finished model, so it counts only once that is there. The tent
  // stays inside: its ridge is at 1.7 + 2 = 3.7, below walls of 3.8, and its 4.8 by 4.3 fits into
  // 5.6 by 5.
  AddSolid(Erect(hospital, look), kClinicSize);

  const Vec3 pad = AddWalkInPad(thing).LocalPosition();
  AddMat(thing, pad, icons::Plus(), kRed);
  AddDropPoint(hospital, pad + Vec3(4.6F, 0, 0), site.resource);
  hospital.Stand = thing.AddChild("stand", pad + Vec3(0, 0.5F, 0));
  // The mattress top is at 0.45 + 0.2 = 0.65, so 1.15 is 0.5 above it, just as the standing point
  // is 0.5 above the pad.
  hospital.Lie = thing.AddChild("lie", kCot + Vec3(0, 1.15F, 1.5F));
  return hospital;
}

game::FermerHouse& AddHotel(Object& parent, const Site& site, int rooms, game::World world) {
  static const Look look(Inn());
  auto& hotel = AddBuilding<game::FermerHouse>(parent, fmt::format("hotel_{}", site.index), site);
  hotel.costPrice = site.cost;
  hotel.Max = rooms;
  hotel.World = world;
  hotel.plus = tokens::Plus();
  AddPlot(hotel, kHouseSize);
  hotel.Door = AddWalkInPad(hotel.Owner());
  MakeRepairable(hotel, kHealth, kRepairCost);

  Object& model = Erect(hotel, look);
  hotel.model = model;
  const ui::Tag guests = ui::WorldCounter(model, icons::Farmer(), {0, 6.6F, 1});
  hotel.workersPanel = guests.root;
  hotel.text = guests.amount;
  hotel.DestroyParticles = {Hidden(effects::Add(model, effects::Smoke(kSlate, 1.2F), {1.5F, 6, 0}).Owner()),
                            AddWreckage(model, {-1, 6, 0.5F})};
  return hotel;
}

game::Kitchen& AddKitchen(Object& parent, const Site& site) {
  static const Look look(Diner());
  auto& kitchen = AddBuilding<game::Kitchen>(parent, "kitchen", site);
  Object& model = FitOut(kitchen, look, kHouseSize, kRepairCost);
  for (const float side : {-1.0F, 1.0F}) AddSolid(model, kTableLegs, {side * kTableX, 0, kStoolZ[1]});
  AddDropPoint(kitchen, PadOf(kitchen).LocalPosition(), site.resource);
  // Light is there only after FitOut has erected the model. Hanging the smoke on it makes the
  // stove smoke only while the light is on.
  effects::Add(*kitchen.Light, effects::Smoke(engine::kWhite, 0.8F), kStovePipe + Vec3(0, 6.1F, 0));
  // Seats are listed from the nearest pair outward, the one at negative x first. They stand at x =
  // -3.9 and 3.9, and a yaw of -90 or 90 turns each toward its table, away from the pad.
  for (const float z : kStoolZ) {
    for (const float side : {-1.0F, 1.0F})
      AddSeat<game::Chair>(kitchen, {side * (kTableX - 1.5F), 0, z}, side * 90).kitchen = kitchen;
  }
  return kitchen;
}

game::DogHouse& AddDogHouse(Object& parent, const Site& site) {
  static const Look look(Kennel());
  static const Mesh meal = items::Meat().Build();
  auto& house = AddBuilding<game::DogHouse>(parent, "dog house", site);
  // A cost of 35 makes the repair 35, while a site with a cost of zero falls back to 20.
  Object& model = FitOut(house, look, {4, 3, 4}, site.cost > 0 ? site.cost : kRepairCost);
  AddMat(model, PadOf(house).LocalPosition(), icons::UpArrow(), kWood);
  house.meet = Spin(Show(model, "meal", meal, kBowl + Vec3(0, 0.9F, 1.4F)), {0, 360, 0}, 3);
  // The dog sits at kBowl itself, facing +z, with the bowl and the meal 1.4 in front of it.
  AddSeat<game::DogChair>(house, kBowl, 0).dogHouse = house;
  return house;
}

}  // namespace content
