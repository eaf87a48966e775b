// The second world: a town in a bowl of cliffs, with a door in each of its two passes.
//
//     quarry             gully
//        7               flats  8  mine head
//      oasis  6  door 5  door 4
//                        town
//                             station               (numbers are gates)

#include "content/levels/canyon.h"

#include "content/art/icons.h"
#include "content/art/theme.h"
#include "content/levels/catalogue.h"
#include "content/levels/worlds.h"
#include "screens/travel/way_to_mine.h"

namespace content {
namespace {

using canyon::kPlatformEast;
using canyon::Place;

// The extent is in world coordinates, given with At, and starts at kBorderNorth where the farm's
// land ends, while the rooms are given with Place. Where two rooms don't touch, a lane overlaps
// both and joins them: the town stops at 84 north and the flats start at 94, so the lane from 80
// to 100 bridges them. The gates and doors stand in these gaps, so moving a room's edge can leave
// one out of place.
void DrawLand(LandPlan& land) {
  land.extent = Between(At(-200, kBorderNorth), At(260, 780));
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
}

/// What stands from the start, so that the hero and his squad can hold out while he builds the rest.
void AddTown(Layout& layout) {
  Object& root = layout.root;
  game::GameScene& scene = layout.scene;
  scene.StartPoints.emplace_back(layout.Point("start", Place(42, 8)));
  // Place(kPlatformEast, n) works out at kRailwayEast, so both ends share one east and the track
  // runs straight. Its first end is the very point where the farm's last laid rail stops, which is
  // how the tracks of the two worlds meet.
  AddLaidRail(root, At(kRailwayEast, kBorderNorth), Place(kPlatformEast, 18), Line::kSurface);
  // Building indices carry on from the farm, whose buildings hold 0 to 11, and the canyon's take
  // 12 to 19. Sawmills, gates, doors, traps, generators and hotels each count in a series of their
  // own, which runs on from the farm's in the same way.
  scene.PlayerHospitals.emplace_back(
      layout.Plot(AddHospital(root, {.position = Place(20, 37), .index = 13, .cost = 120})));
  scene.SawMillTwo = layout.Plot(
      AddSawMill(root, {.position = Place(-24, 37), .index = 1, .cost = 60, .resource = game::ResoursesType::Log},
                 layout.world, false));
  layout.Plot(AddChestStand(root, {.position = Place(32, 18)}));

  auto& kitchen = layout.Plot(AddKitchen(root, {.position = Place(-33, 75), .index = 14, .cost = 1}));
  // Marked as built here, so the kitchen needs no buying, while the kennel keeps its price of 40.
  // In the farm both are listed under a generator instead.
  kitchen.IsBuild = true;
  auto& kennel = layout.Plot(AddDogHouse(root, {.position = Place(19, 74), .index = 15, .cost = 40}));
  scene.Kitchens.emplace_back(kitchen);
  scene.DogHouses.emplace_back(kennel);
  scene.BaseHouses.insert(scene.BaseHouses.end(), {kitchen, kennel});

  // Each pair of palisades stops kDoorHalfWidth short of its middle on either side and so leaves
  // room for a door. Doors 4 and 5 stand at exactly those middles, (-10, 86) and (-50, 46), but
  // they are listed under generators 10 and 12 in AddGroups. A door that moves there needs its
  // palisades moved here.
  AddPalisade(root, Place(-19, 86), Place(-10 - kDoorHalfWidth, 86));
  AddPalisade(root, Place(-10 + kDoorHalfWidth, 86), Place(-1, 86));
  AddPalisade(root, Place(-50, 37), Place(-50, 46 - kDoorHalfWidth));
  AddPalisade(root, Place(-50, 46 + kDoorHalfWidth), Place(-50, 55));
  // These points are given no gate, unlike those of the oasis. They follow the gully lane, and its
  // last two corners, (-4, 148) and (6, 160), are among them.
  layout.SpawnPoints({Place(-7, 141), Place(-4, 148), Place(1, 154), Place(6, 160)});
  scene.FermerSpawner->moveFermerSpawnersSecond = {AddFarmerSpawnPoint(root, Place(-7, 140), 90, {.health = 5})};
}

// Each box takes in the room behind its gate with at least 2 to spare, yet stops short of the gate
// itself. The quarry's room starts at 85 north, its box at 83, and its gate stands at 79.5.
// Resizing a room in DrawLand means resizing its box as well.
void AddGates(Layout& layout) {
  game::Gate& oasis = layout.Gate({.position = Place(-62, 46), .yaw = kFacingEast, .index = 6, .cost = 70},
                                  Between(Place(-124, 8), Place(-65, 76)), Place(-94, 40));
  layout.SpawnPoints({Place(-116, 48), Place(-113, 42)}, &oasis);
  layout.Gate({.position = Place(-94, 79.5F), .index = 7, .cost = 130}, Between(Place(-118, 83), Place(-70, 130)),
              Place(-94, 108));
  // One constant feeds both the gate's index and way.gate, so the way to the mine can't name a
  // different gate from the one that leads there.
  constexpr int kMineGate = 8;
  layout.Gate({.position = Place(25.5F, 116), .yaw = kFacingWest, .index = kMineGate, .cost = 180},
              Between(Place(29, 98), Place(74, 142)), Place(54, 128));
  // The player is passed by reference, so he must be in the scene before this runs. WayToMine is
  // then added to the elevator's own object, which is why the elevator comes first.
  layout.scene.Elevator = layout.Plot(AddElevator(layout.root, *layout.scene.Player, {.position = Place(54, 130)}));
  auto& way = layout.scene.Elevator->Owner().Add<game::WayToMine>();
  way.gate = kMineGate;
  way.icon = icons::Pickaxe();
  way.color = ui::kYellow;
}

void AddResources(Layout& layout) {
  layout.Trees({Place(-22, 16), Place(-29, 21), Place(-35, 17), Place(-38, 25), Place(-42, 32), Place(-17, 22),
                Place(-110, 24), Place(-103, 18), Place(-94, 16), Place(-85, 19), Place(-78, 27)},
               10);
  AddGearCar(layout.root, Place(-4, 16), 12, 2);
  AddGearCar(layout.root, Place(5, 14), -8, 2);
  AddGearCar(layout.root, Place(-107, 100), 10, 4);
  AddGearCar(layout.root, Place(-81, 100), -12, 4);
  // The number after each list steps on by the length of the list: four piles from 20 take 20 to
  // 23, so the next list starts at 24 and its five reach 28. A pile added to the first list means
  // a higher start for the second.
  layout.GearPiles({Place(28, -2), Place(38, -3), Place(-31, 128), Place(11, 129)}, 20, 4);
  layout.GearPiles({Place(-108, 120), Place(-80, 120), Place(-84, 112), Place(66, 110), Place(38, 133)}, 24, 8);
  AddRewardBox(layout.root, Place(25, 58));
  AddRewardBox(layout.root, Place(-105, 111), true);
  AddDiamondBoxes(layout.root, {Place(40, 15)});
}

// The generators lead the hero outward as their cost climbs from 100 to 800: 10 is in the town, 11
// on the flats, 12 behind gate 6, 13 behind gate 7 and 14 behind gate 8. What a generator reveals
// need not be near it. The one at the oasis brings out door 5 and two traps back in the town.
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

  // The electric floor here lies in the western pass between door 5 at -50 and gate 6 at -62, just
  // outside the door, as the one at (-10, 93) lies just outside door 4.
  layout.Generator({.position = Place(-94, 122), .index = 13, .cost = 600},
                   {layout.Plot(AddSquadShop(root, {.position = Place(8, 74), .index = 19, .cost = 300})),
                    AddElectricFloor(root, TrapSite(Place(-56, 46), 14, 300)),
                    AddGunTower(root, TrapSite(Place(-19, 103), 15, 300))});

  layout.Generator({.position = Place(42, 109), .index = 14, .cost = 800},
                   {layout.Hotel(Place(65, 126), 4, 400, 14), AddTeslaBall(root, TrapSite(Place(-2, 103), 16, 400))});
}

}  // namespace

// ClearTheGround comes last, once the buildings and the scenery are all in the layout, so a new
// step belongs before it.
void LayOutCanyon(Layout& layout) {
  DrawLand(layout.land);
  AddTown(layout);
  AddGates(layout);
  AddResources(layout);
  AddGroups(layout);
  canyon::AddScenery(layout);
  layout.ClearTheGround();
}

}  // namespace content
