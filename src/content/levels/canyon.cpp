// The second world: a town in a bowl of cliffs, with a door in each of its two passes.
//
//     quarry             gully
//        7               flats  8  mine head
//      oasis  6  door 5  door 4
//                        town
//                             station               (numbers are gates)

#include "content/levels/catalogue.h"
#include "content/levels/worlds.h"

namespace content {
namespace {

constexpr float kPlatformEast = 54;

/// The canyon's own places, counted from a point west of its station.
constexpr Vec3 Place(float east, float north) {
  return At(east + kRailwayEast - kPlatformEast, north + kCanyonStationNorth - 8);
}

void DrawLand(LandPlan& land) {
  land.open
      .Room(Place(20, -8), Place(61, 22), 9)  // The station.
      .Lane({Place(30, 10), Place(14, 22)}, 18)
      .Room(Place(-48, 10), Place(30, 84), 16)  // The town.
      .Lane({Place(-10, 80), Place(-10, 100)}, 13)
      .Room(Place(-40, 94), Place(20, 138), 16)  // The flats.
      .Lane({Place(-10, 132), Place(-4, 148), Place(6, 160)}, 13)
      .Lane({Place(-44, 46), Place(-74, 46)}, 13)
      .Room(Place(-122, 10), Place(-68, 74), 18)  // The oasis.
      .Lane({Place(-94, 70), Place(-94, 90)}, 13)
      .Room(Place(-116, 85), Place(-72, 128), 12)  // The quarry.
      .Lane({Place(16, 116), Place(36, 116)}, 13)
      .Room(Place(31, 100), Place(72, 140), 12);  // The mine head.
  land.pools.Lane({Place(-99, 36), Place(-92, 34)}, 12);
  const Vec3 horizon = Place(kPlatformEast, -90);
  land.paths
      .Lane({Place(48, 8), Place(30, 10), Place(10, 22), Place(-8, 30), Place(-10, 60), Place(-10, 100),
             Place(-11, 130), Place(-4, 148), Place(6, 160)},
            6)
      .Lane({Place(22, 47), Place(-10, 46), Place(-74, 46), Place(-92, 50), Place(-94, 106)}, 5)
      .Lane({Place(-10, 114), Place(30, 116), Place(52, 118)}, 4.5F)
      .Disc(Place(-10, 46), 7)
      .Disc(Place(-94, 108), 9)
      .Lane({Place(kPlatformEast, 16), horizon}, 5.5F);
  land.bare.Lane({Place(kPlatformEast, 0), horizon}, 6);
}

/// What stands from the start, so that the hero and his squad can hold out while he builds the rest.
void AddTown(Layout& layout) {
  Object& root = layout.root;
  game::GameScene& scene = layout.scene;
  scene.StartPoints.emplace_back(layout.Point("start", Place(42, 8)));
  AddLaidRail(root, Place(kPlatformEast, -90), Place(kPlatformEast, 18), Line::kSurface);
  scene.PlayerHospitals.emplace_back(
      layout.Plot(AddHospital(root, {.position = Place(20, 37), .index = 13, .cost = 120})));
  scene.SawMillTwo = layout.Plot(
      AddSawMill(root, {.position = Place(-24, 37), .index = 1, .cost = 60, .resource = game::ResoursesType::Log},
                 layout.world, false));
  layout.Plot(AddChestStand(root, {.position = Place(32, 18)}));

  auto& kitchen = layout.Plot(AddKitchen(root, {.position = Place(-33, 75), .index = 14, .cost = 1}));
  kitchen.IsBuild = true;
  auto& kennel = layout.Plot(AddDogHouse(root, {.position = Place(19, 74), .index = 15, .cost = 40}));
  scene.Kitchens.emplace_back(kitchen);
  scene.DogHouses.emplace_back(kennel);
  scene.BaseHouses.insert(scene.BaseHouses.end(), {kitchen, kennel});

  AddPalisade(root, Place(-19, 86), Place(-10 - kDoorHalfWidth, 86));
  AddPalisade(root, Place(-10 + kDoorHalfWidth, 86), Place(-1, 86));
  AddPalisade(root, Place(-50, 37), Place(-50, 46 - kDoorHalfWidth));
  AddPalisade(root, Place(-50, 46 + kDoorHalfWidth), Place(-50, 55));
  layout.SpawnPoints({Place(-7, 141), Place(-4, 148), Place(1, 154), Place(6, 160)});
  scene.FermerSpawner->moveFermerSpawnersSecond = {AddFarmerSpawnPoint(root, Place(-7, 140), 90, {.health = 5})};
}

void AddGates(Layout& layout) {
  game::Gate& oasis = layout.Gate({.position = Place(-62, 46), .yaw = kFacingEast, .index = 6, .cost = 70},
                                  Between(Place(-124, 8), Place(-65, 76)), Place(-94, 40));
  layout.SpawnPoints({Place(-116, 48), Place(-113, 42)}, &oasis);
  layout.Gate({.position = Place(-94, 79.5F), .index = 7, .cost = 130}, Between(Place(-118, 83), Place(-70, 130)),
              Place(-94, 108));
  layout.Gate({.position = Place(25.5F, 116), .yaw = kFacingWest, .index = 8, .cost = 180},
              Between(Place(29, 98), Place(74, 142)), Place(54, 128));
  layout.scene.Elevator = layout.Plot(AddElevator(layout.root, *layout.scene.Player, {.position = Place(54, 130)}));
}

void AddResources(Layout& layout) {
  layout.Trees({Place(-22, 16), Place(-29, 21), Place(-35, 17), Place(-38, 25), Place(-42, 32), Place(-17, 22),
                Place(-110, 24), Place(-103, 18), Place(-94, 16), Place(-85, 19), Place(-78, 27)},
               10);
  AddGearCar(layout.root, Place(-4, 16), 12, 2);
  AddGearCar(layout.root, Place(5, 14), -8, 2);
  AddGearCar(layout.root, Place(-107, 100), 10, 4);
  AddGearCar(layout.root, Place(-81, 100), -12, 4);
  layout.GearPiles({Place(28, -2), Place(38, -3), Place(-31, 128), Place(11, 129)}, 20, 4);
  layout.GearPiles({Place(-108, 120), Place(-80, 120), Place(-84, 112), Place(66, 110), Place(38, 133)}, 24, 8);
  AddRewardBox(layout.root, Place(25, 58));
  AddRewardBox(layout.root, Place(-105, 111), true);
  AddDiamondBoxes(layout.root, {Place(45, 17)});
}

void AddGroups(Layout& layout) {
  Object& root = layout.root;
  constexpr int kFixCost = 20;
  constexpr float kBoardHp = 24;
  layout.Generator({.position = Place(4, 37), .index = 10, .cost = 100},
                   {layout.Plot(AddWeaponShop(root, {.position = Place(2, 58), .index = 16, .cost = 100})),
                    layout.Plot(AddHealShop(root, {.position = Place(-22, 58), .index = 12, .cost = 150})),
                    AddFireTower(root, TrapSite(Place(-2, 80), 10, 120)),
                    AddDoor(root, {.position = Place(-10, 86), .index = 4, .cost = 60}, kFixCost, kBoardHp)});

  layout.Generator({.position = Place(-28, 112), .index = 11, .cost = 250},
                   {layout.Hotel(Place(6, 106), 3, 250, 10), AddElectricFloor(root, TrapSite(Place(-10, 93), 11, 180)),
                    layout.Plot(AddTrapShop(root, {.position = Place(14, 58), .index = 17, .cost = 200})),
                    layout.Plot(AddExchange(root, {.position = Place(-33, 58)}))});

  layout.Generator(
      {.position = Place(-79, 62), .index = 12, .cost = 400},
      {AddCornFarm(root, {.position = Place(-107, 63), .index = 18, .cost = 250}),
       AddDoor(root, {.position = Place(-50, 46), .yaw = kFacingEast, .index = 5, .cost = 100}, kFixCost, kBoardHp),
       AddFireTower(root, TrapSite(Place(-42, 57), 12, 220)), AddTeslaBall(root, TrapSite(Place(-18, 80), 13, 260))});

  layout.Generator({.position = Place(-94, 122), .index = 13, .cost = 600},
                   {layout.Plot(AddSquadShop(root, {.position = Place(8, 74), .index = 19, .cost = 300})),
                    AddElectricFloor(root, TrapSite(Place(-56, 46), 14, 300)),
                    AddGunTower(root, TrapSite(Place(-19, 103), 15, 300))});

  layout.Generator({.position = Place(42, 109), .index = 14, .cost = 800},
                   {layout.Hotel(Place(65, 126), 4, 400, 14), AddTeslaBall(root, TrapSite(Place(-2, 103), 16, 400))});
}

void AddScenery(Layout& layout) {
  layout.Prop(props::WaterTower(), Place(46, -3), 2.2F);
  layout.Prop(props::WaterTower(), Place(-112, 33), 2.2F);
  layout.Prop(props::Well(), Place(-3, 39), 1.5F);
  for (const Vec3& at : {Place(24, 4), Place(-22, 124), Place(-76, 38)})
    layout.Prop(props::Wagon(), at, 2.2F, at.z * 3);
  for (const Vec3& at : {Place(26, 46), Place(-23, 78), Place(44, 134)}) layout.Prop(props::Barrels(), at, 1.5F);
  for (const Vec3& at : {Place(39, 19), Place(-42, 66), Place(-111, 92)}) layout.Prop(props::Crates(), at, 1.6F);
  for (const Vec3& at : {Place(-78, 92), Place(-102, 123), Place(58, 106), Place(44, 125)})
    layout.Prop(props::OreHeap(), at, 1.8F);
  for (const Vec3& at : {Place(14, 14), Place(-15, 51), Place(-15, 68), Place(47, 13)})
    layout.Prop(props::LampPost(), at, 0.3F);
  for (const Vec3& at :
       {Place(2, 124), Place(-33, 102), Place(13, 101), Place(-86, 54), Place(34, 1), Place(-2, 132)}) {
    layout.Prop(nature::Cactus(), at, 0.7F, at.x * 13);
  }
}

}  // namespace

void LayOutCanyon(Layout& layout) {
  DrawLand(layout.land);
  AddTown(layout);
  AddGates(layout);
  AddResources(layout);
  AddGroups(layout);
  AddScenery(layout);
}

}  // namespace content
