/*
 * Places the farm's generators along with the buildings, traps, doors and walls that each of them
 * reveals. The first half covers the two generators of the tutorial and points its steps at what
 * they bring out, and the second half covers the rest, whose prices climb from 60 to 300. A
 * building is made either inside the generator's list or just before it, when a tutorial step, the
 * scene or an animal needs it again. Animals and captives are tied in the same way to the pad,
 * home or guards they need, so these are made before them.
 */
#include "content/levels/catalogue.h"
#include "content/levels/farm.h"

namespace content::farm {
namespace {

using game::TutorStep;

// The side walls stand at 40 east and 40 west, well inside the base's open room, which reaches 66
// either way. The fields lie in between.
constexpr float kWallEast = 40;

/// The fence on one side of the base, from north to south, with a door at the crossroad. Returns its first segment.
game::Fance& SideWall(Layout& layout, float east, int first_index, int door_index) {
  // Six spans run from 84 down to -1, broken only around the crossroad at 44, where the door fits.
  // They take six indices from first_index on, so the west wall starts at 0 and the east wall at
  // 6. Another span here would make the two ranges overlap.
  const std::vector<Vec2> spans{
      {kWallNorth, 72}, {72, 60}, {60, kCrossroad + kDoorHalfWidth}, {kCrossroad - kDoorHalfWidth, 26},
      {26, 13},         {13, -1}};
  std::vector<game::Fance*> fence;
  for (const Vec2& span : spans) {
    // Doubling the east puts near_side at 80 on the same side of the yard, outside the base, for
    // either sign.
    fence.push_back(&AddFence(layout.root, {.from = At(east, span[0]),
                                            .to = At(east, span[1]),
                                            .near_side = At(2 * east, span[0]),
                                            .index = first_index++,
                                            .cost = 20}));
  }
  Chain(fence);
  const float inward = east > 0 ? kFacingWest : kFacingEast;
  // Segment 3 is the one just south of the doorway, and it is the one that holds the door. The
  // door starts hidden. If the spans change, this number has to follow.
  fence[3]->door =
      AddDoor(layout.root, {.position = At(east, kCrossroad), .yaw = inward, .index = door_index, .cost = 40});
  fence[3]->door->SetActive(false);
  // The fence is chained, so the generator's list needs only its first segment.
  return *fence.front();
}

void AddTutorialGroups(Layout& layout) {
  // The north palisades reach one unit past the side walls to close the corners, and they leave a
  // gap for door 0. The south pair needs to cover only 10 to either side of door 1, as the open
  // lane there is 13 wide.
  AddPalisade(layout.root, At(-kWallEast - 1, kWallNorth), At(-kDoorHalfWidth, kWallNorth));
  AddPalisade(layout.root, At(kDoorHalfWidth, kWallNorth), At(kWallEast + 1, kWallNorth));
  AddPalisade(layout.root, At(-10, 0), At(-kDoorHalfWidth, 0));
  AddPalisade(layout.root, At(kDoorHalfWidth, 0), At(10, 0));

  auto& sawmill =
      layout.Plot(AddSawMill(layout.root, {.position = At(-15, 36), .index = 0, .cost = 20}, layout.world, true));
  auto& door = AddDoor(layout.root, {.position = At(0, kWallNorth), .index = 0, .cost = 20});
  auto& tower = AddGunTower(layout.root, TrapSite(At(8, 80), 0, 15));
  auto& weapons = layout.Plot(AddWeaponShop(layout.root, {.position = At(13, 37), .index = 1, .cost = 40}));
  // All four are kept by reference because tutorial steps aim at each of them below. The drop
  // points of the generator, the tower and the weapon shop stay hidden until their steps, while
  // the door's doesn't.
  auto& first = layout.Generator({.position = At(11, 23), .index = 0, .cost = 10}, {sawmill, weapons, tower, door});
  layout.scene.SawMill = sawmill;
  layout.scene.WeaponShop = weapons;
  tower.tutor = true;
  AimAtHidden(layout, TutorStep::BuildingTransformator, first);
  // Three steps in a row share the sawmill's pad as their target.
  for (const auto step : {TutorStep::MoveToSawmill, TutorStep::MakeBoards, TutorStep::BuyLumberJack})
    Aim(layout, step, PadOf(sawmill));
  Aim(layout, TutorStep::BuildingFirstFance, door.SetResourses->Owner());
  AimAtHidden(layout, TutorStep::BuildTower, tower);
  AimAtHidden(layout, TutorStep::BuildWeaponShop, weapons);

  // Despite its name, this holds the chest stand's object, not the weapon shop, which is in
  // WeaponShop. It starts hidden.
  layout.scene.SetWeaponShop = layout.Plot(AddChestStand(layout.root, {.position = At(25, 37)})).Owner();
  layout.scene.SetWeaponShop->SetActive(false);

  auto& corn = AddCornFarm(layout.root, {.position = At(-117, 60), .index = 3, .cost = 50});
  // This generator stands in the meadow behind gate 3, next to the corn farm, but it also reveals
  // the heal shop and the south door back at the base.
  auto& second =
      layout.Generator({.position = At(-90, 58), .index = 1, .cost = 35},
                       {corn, layout.Plot(AddHealShop(layout.root, {.position = At(-13, 57), .index = 2, .cost = 60})),
                        AddDoor(layout.root, {.position = At(0, 0), .yaw = kFacingNorth, .index = 1, .cost = 30})});
  AimAtHidden(layout, TutorStep::BuildTransformatorTwo, second);
  Aim(layout, TutorStep::BuildCornFarm, corn.SetResourses->Owner());
  AddChicken(layout.root, At(-110, 52), PadOf(corn));
}

void AddLaterGroups(Layout& layout) {
  auto& kitchen = layout.Plot(AddKitchen(layout.root, {.position = At(-29, 76), .index = 4, .cost = 60}));
  // The west wall and its door 2 come with this generator in the north field, and the east wall
  // with door 3 comes with the next one, at the station. Until then the base is open on those
  // sides.
  layout.Generator({.position = At(-20, 104), .index = 3, .cost = 60},
                   {layout.Hotel(At(20, 104), 0, 80, 4), AddGunTower(layout.root, TrapSite(At(-8, 80), 1, 40)), kitchen,
                    layout.Plot(AddRecruitingShop(layout.root, {.position = At(-26, 57), .index = 5, .cost = 80})),
                    SideWall(layout, -kWallEast, 0, 2)});

  layout.Generator({.position = At(88, 30), .index = 4, .cost = 90},
                   {SideWall(layout, kWallEast, 6, 3), layout.Plot(AddExchange(layout.root, {.position = At(26, 57)})),
                    layout.Plot(AddTrapShop(layout.root, {.position = At(13, 57), .index = 6, .cost = 100})),
                    AddShredder(layout.root, TrapSite(At(0, 90), 2, 60))});

  auto& milk = layout.Plot(AddMilkFarm(layout.root, {.position = At(-118, 108), .index = 7, .cost = 120}));
  const Guards guards{.count = 3, .toughness = {.health = 2}};
  // Each cow's index is the number of cows already in the list, read before the new one is added,
  // so they get 0, 1 and 2. Two pens are in the pasture and the third is back in the meadow. The
  // caged dog below has the same guards.
  for (const Vec3& pen : {At(-119, 134), At(-86, 133), At(-100, 27)}) {
    milk.cows.emplace_back(
        AddWildCow(layout.root, pen, static_cast<int>(milk.cows.size()), layout.world, PadOf(milk), guards));
  }
  auto& kennel = layout.Plot(AddDogHouse(layout.root, {.position = At(30, 74), .index = 8, .cost = 20}));
  layout.Generator({.position = At(-86, 108), .index = 5, .cost = 120},
                   {milk, AddCagedDog(layout.root, At(-22, 121), guards), kennel});

  layout.Generator({.position = At(55, 72), .index = 6, .cost = 160},
                   {layout.Hotel(At(55, 28), 1, 140, 6), AddGunTower(layout.root, TrapSite(At(36, 56), 3, 60)),
                    layout.Plot(AddSquadShop(layout.root, {.position = At(-15, 72), .index = 9, .cost = 140})),
                    AddTeslaTower(layout.root, TrapSite(At(9, 93), 4, 100))});

  // The repairman is caged in the scrapyard, so his home in the base has to exist first to be
  // handed to him.
  Object& home = layout.Point("repairman's home", At(6, 66));
  layout.Generator({.position = At(-117, 183), .index = 7, .cost = 200},
                   {AddCagedRepairMan(layout.root, At(-89, 183), 0, home, {.count = 4, .toughness = {.health = 3}}),
                    layout.Plot(AddDoorShop(layout.root, {.position = At(17, 72), .index = 10, .cost = 160})),
                    AddGunTower(layout.root, TrapSite(At(-36, 56), 5, 80))});

  // The shredder lies at -47, 7 outside the west door, and generator 9 puts its twin at 47 outside
  // the east one.
  layout.Generator({.position = At(-55, 72), .index = 8, .cost = 250},
                   {AddCornFarm(layout.root, {.position = At(-55, 30), .index = 11, .cost = 180}),
                    AddShredder(layout.root, TrapSite(At(-47, kCrossroad), 6, 100)),
                    AddGunTower(layout.root, TrapSite(At(9, 10), 7, 100))});

  layout.Generator({.position = At(90, 102), .index = 9, .cost = 300},
                   {layout.Hotel(At(88, 82), 2, 220, 8), AddShredder(layout.root, TrapSite(At(47, kCrossroad), 8, 120)),
                    AddTeslaTower(layout.root, TrapSite(At(-9, 93), 9, 150))});

  // The scene keeps its own lists of kitchens and kennels, and BaseHouses takes both as well. The
  // farmer spawners are assigned rather than added, so they replace whatever was there.
  layout.scene.Kitchens.emplace_back(kitchen);
  layout.scene.DogHouses.emplace_back(kennel);
  layout.scene.BaseHouses.insert(layout.scene.BaseHouses.end(), {kitchen, kennel});
  layout.scene.FermerSpawner->moveFermerSpawnersOne = {AddFarmerSpawnPoint(layout.root, At(-1, 136), 90),
                                                       AddFarmerSpawnPoint(layout.root, At(-20, -34), 0)};
}

}  // namespace

void AddGroups(Layout& layout) {
  AddTutorialGroups(layout);
  AddLaterGroups(layout);
}

}  // namespace content::farm
