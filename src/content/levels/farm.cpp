// The first world. The hero comes from the south, through two gates, into a yard that becomes his walled base.
//
//     scrapyard
//        5               north field
//     pasture      +-------door 0-------+
//        4         |                    |
//     meadow  3  door 2      base     door 3  2  station
//                  |                    |
//                  +-------door 1-------+
//                            1
//                          forecourt                (numbers are gates)
//                            0
//                          glade

#include "base/pickups/pick_ups.h"
#include "content/art/effects.h"
#include "content/art/items.h"
#include "content/levels/catalogue.h"
#include "content/levels/worlds.h"
#include "content/templates/actors/tokens.h"
#include "core/level/layers.h"
#include "core/save/sls.h"
#include "core/triggers/activators.h"
#include "core/triggers/switches.h"
#include "engine/physics/collider.h"
#include "screens/tutorial/tutor.h"

namespace content {
namespace {

using game::TutorStep;

constexpr float kWallEast = 40;
constexpr float kWallNorth = 84;
constexpr float kCrossroad = 44;

class Farm {
 public:
  explicit Farm(Layout& layout) : layout_(layout), root_(layout.root), scene_(layout.scene) {}

  void LayOut() {
    DrawLand();
    AddOpening();
    AddGates();
    AddResources();
    AddTutorialGroups();
    AddLaterGroups();
    AddRailway();
    AddScenery();
  }

 private:
  void DrawLand() {
    layout_.land.open
        .Room(At(-12, -74), At(12, -52), 7)  // The glade.
        .Lane({At(0, -56), At(0, 4)}, 13)
        .Room(At(-34, -44), At(34, -15), 10)       // The forecourt.
        .Room(At(-66, 0), At(66, kWallNorth), 10)  // The base, with a field on either side.
        .Room(At(-36, 74), At(36, 132), 10)        // The north field.
        .Lane({At(0, 128), At(-3, 142), At(3, 154)}, 13)
        .Lane({At(-80, kCrossroad), At(80, kCrossroad)}, 13)
        .Room(At(76, -2), At(122, 124), 10)  // The station.
        .Room(At(-132, 4), At(-76, 79), 12)  // The meadow.
        .Lane({At(-104, 76), At(-104, 160)}, 13)
        .Room(At(-132, 90), At(-72, 145), 12)    // The pasture.
        .Room(At(-126, 156), At(-78, 196), 10);  // The scrapyard.
    layout_.land.pools.Lane({At(-121, 20), At(-113, 15)}, 13).Disc(At(27, 123), 5.5F);
    layout_.land.paths
        .Lane({At(0, -71), At(-1, -60), At(0, -48), At(1.5F, -30), At(0, -10), At(-1, 24), At(1, 62), At(0, 92),
               At(2, 116), At(-3, 142), At(3, 154)},
              6)
        .Lane(
            {At(-128, 39), At(-104, 43), At(-70, kCrossroad), At(-20, 45), At(20, 43), At(70, kCrossroad), At(100, 42)},
            5)
        .Lane({At(-30, -35), At(0, -30), At(30, -36)}, 4)
        .Lane({At(107, 8), At(100, 42), At(102, 80), At(100, 118)}, 4.5F)
        .Lane({At(-104, 43), At(-103, 70), At(-104, 100), At(-102, 124), At(-104, 150), At(-103, 178)}, 4.5F)
        .Disc(At(0, kCrossroad), 7)
        .Disc(At(-103, 178), 10);
  }

  void AddOpening() {
    // Once the way is open, a new day begins in the base rather than with the walk to it.
    const bool settled = game::SLS::Data().Game.FireFance[1].IsBuild;
    scene_.StartPoints.emplace_back(layout_.Point("start", settled ? At(0, 28) : At(0, -69)));
    scene_.PlayerHospitals.emplace_back(
        layout_.Plot(AddHospital(root_, {.position = At(12, -20), .index = 0, .cost = 40})));
    AddPit(root_, At(-15, -23));

    game::Gate& first = layout_.Gate({.position = At(0, -48), .index = 0, .cost = 1}, {});
    Object& cache = AddDynamiteCache(At(-4, -60));
    first.HideObjects.emplace_back(cache);
    Aim(TutorStep::OpenFirstFance, cache);
    layout_.SpawnPoints({At(-30, -35), At(30, -36)});

    game::Gate& second =
        layout_.Gate({.position = At(0, -10), .index = 1, .cost = 10}, Between(At(-68, -6), At(68, 100)));
    layout_.SpawnPoints({At(-2, 138), At(-3, 144), At(0, 149), At(3, 154), At(1, 134)}, &second);
    scene_.Tutor->extraTarget = {first.SetResourses->Owner(), second.SetResourses->Owner()};
    Aim(TutorStep::OpenFirstBox, AddFirstBox(root_, At(-1, 11), 10, 30).Owner());
  }

  /// A stick of dynamite that lies until the hero comes for it; a bare token would fly to him by itself.
  Object& AddDynamiteCache(Vec3 at) {
    Object& cache = layout_.Point("dynamite", at);
    Object& shown = Show(cache, "stick", items::Dynamite().Build(), {0, 1.1F, 0}, {0, 90, 15});
    shown.SetLocalScale(2);
    effects::Add(shown, effects::Glitter(palette::kGold));
    game::Lighter& token = tokens::Lighter().SpawnUnder(cache, at + engine::kUp);
    token.cost = 1;
    token.OnCollider();
    auto& reveal = token.Owner().Add<game::TriggerObjectActive>();
    reveal.StartValue = false;

    cache.SetLayer(game::layers::kZone);
    engine::AddTrigger<engine::SphereCollider>(cache, 2.5F);
    auto& zone = cache.Add<game::TriggerZoneActivator>();
    zone.Layers = game::layers::kPlayer;
    zone.Elements = {shown.Add<game::TriggerObjectActive>(), reveal};
    return cache;
  }

  void AddGates() {
    game::Gate& station = layout_.Gate({.position = At(71, kCrossroad), .yaw = kFacingWest, .index = 2, .cost = 12},
                                       Between(At(74, -4), At(124, 126)), At(kRailwayEast, kFarmStationNorth));
    layout_.SpawnPoints({At(100, 70)}, &station);
    AimAtHidden(TutorStep::OpenTrainFireFance, station);

    game::Gate& meadow = layout_.Gate({.position = At(-71, kCrossroad), .yaw = kFacingEast, .index = 3, .cost = 18},
                                      Between(At(-134, 2), At(-74, 81)), At(-90, 58));
    layout_.SpawnPoints({At(-127, 39)}, &meadow);
    AimAtHidden(TutorStep::OpenDinamitFourFireFance, meadow);

    game::Gate& pasture = layout_.Gate({.position = At(-104, 84.5F), .index = 4, .cost = 25},
                                       Between(At(-134, 88), At(-70, 147)), At(-104, 112));
    Aim(TutorStep::OpenFiveFirefance, pasture.SetResourses->Owner());

    layout_.Gate({.position = At(-104, 150.5F), .index = 5, .cost = 60}, Between(At(-128, 154), At(-76, 198)),
                 At(-103, 178));
  }

  void AddResources() {
    Object& tree = AddChoppableTree(root_, At(-11, 15), Foliage::kGreen).Owner();
    Aim(TutorStep::WoodMining, tree);
    Aim(TutorStep::MakeBoardsWeaponShop, tree);
    layout_.Trees({At(-17, 8), At(-19, 18), At(-25, 12), At(-28, 21), At(-32, 7), At(-34, 16), At(-34, 29)});
    layout_.Trees({At(-51, 7), At(-60, 10), At(-61, 55), At(-53, 57), At(52, 8), At(60, 13), At(61, 55), At(53, 57)});
    layout_.Trees({At(84, 54), At(91, 58), At(83, 62), At(84, 112), At(91, 117), At(-84, 10), At(-92, 9), At(-82, 31)},
                  10);

    Object& car = AddGearCar(root_, At(22, 11), 10).Owner();
    Aim(TutorStep::FarmGearsTower, car);
    Aim(TutorStep::FarmGears, car);
    AddGearCar(root_, At(31, 18), -15);
    AddGearCar(root_, At(-118, 168), 15, 2);
    AddGearCar(root_, At(-108, 190), -10, 2);
    layout_.GearPiles({At(-27, 92), At(29, 112), At(-60, 80), At(61, 79)}, 0, 1);
    layout_.GearPiles({At(84, 8), At(94, 5), At(-126, 72), At(-79, 98)}, 4, 2);
    layout_.GearPiles({At(-86, 163), At(-93, 167), At(-121, 191), At(-98, 192)}, 8, 4);

    AddRewardBox(root_, At(52, 38));
    AddRewardBox(root_, At(-126, 122), true);
    Object& diamonds = layout_.Point("diamond boxes", engine::kZero);
    AddDiamondBoxes(diamonds, {At(34, 28), At(94, 16)});
    diamonds.SetActive(false);
    scene_.purchaseReward = diamonds;
  }

  void AddTutorialGroups() {
    AddPalisade(root_, At(-kWallEast - 1, kWallNorth), At(-kDoorHalfWidth, kWallNorth));
    AddPalisade(root_, At(kDoorHalfWidth, kWallNorth), At(kWallEast + 1, kWallNorth));
    AddPalisade(root_, At(-10, 0), At(-kDoorHalfWidth, 0));
    AddPalisade(root_, At(kDoorHalfWidth, 0), At(10, 0));

    auto& sawmill =
        layout_.Plot(AddSawMill(root_, {.position = At(-15, 36), .index = 0, .cost = 20}, layout_.world, true));
    auto& door = AddDoor(root_, {.position = At(0, kWallNorth), .index = 0, .cost = 20});
    auto& tower = AddGunTower(root_, TrapSite(At(8, 80), 0, 15));
    auto& weapons = layout_.Plot(AddWeaponShop(root_, {.position = At(13, 37), .index = 1, .cost = 40}));
    auto& first = layout_.Generator({.position = At(11, 23), .index = 0, .cost = 10}, {sawmill, weapons, tower, door});
    scene_.SawMill = sawmill;
    scene_.WeaponShop = weapons;
    tower.tutor = true;
    AimAtHidden(TutorStep::BuildingTransformator, first);
    for (const auto step : {TutorStep::MoveToSawmill, TutorStep::MakeBoards, TutorStep::BuyLumberJack})
      Aim(step, PadOf(sawmill));
    Aim(TutorStep::BuildingFirstFance, door.SetResourses->Owner());
    AimAtHidden(TutorStep::BuildTower, tower);
    AimAtHidden(TutorStep::BuildWeaponShop, weapons);

    scene_.SetWeaponShop = layout_.Plot(AddChestStand(root_, {.position = At(25, 37)})).Owner();
    scene_.SetWeaponShop->SetActive(false);

    auto& corn = AddCornFarm(root_, {.position = At(-117, 60), .index = 3, .cost = 50});
    auto& second =
        layout_.Generator({.position = At(-90, 58), .index = 1, .cost = 35},
                          {corn, layout_.Plot(AddHealShop(root_, {.position = At(-13, 57), .index = 2, .cost = 60})),
                           AddDoor(root_, {.position = At(0, 0), .yaw = kFacingNorth, .index = 1, .cost = 30})});
    AimAtHidden(TutorStep::BuildTransformatorTwo, second);
    Aim(TutorStep::BuildCornFarm, corn.SetResourses->Owner());
    AddChicken(root_, At(-110, 52), PadOf(corn));
  }

  void AddLaterGroups() {
    auto& kitchen = layout_.Plot(AddKitchen(root_, {.position = At(-29, 76), .index = 4, .cost = 60}));
    layout_.Generator({.position = At(-20, 104), .index = 3, .cost = 60},
                      {layout_.Hotel(At(20, 104), 0, 80, 4), AddGunTower(root_, TrapSite(At(-8, 80), 1, 40)), kitchen,
                       layout_.Plot(AddRecruitingShop(root_, {.position = At(-26, 57), .index = 5, .cost = 80})),
                       SideWall(-kWallEast, 0, 2)});

    layout_.Generator({.position = At(88, 30), .index = 4, .cost = 90},
                      {SideWall(kWallEast, 6, 3), layout_.Plot(AddExchange(root_, {.position = At(26, 57)})),
                       layout_.Plot(AddTrapShop(root_, {.position = At(13, 57), .index = 6, .cost = 100})),
                       AddShredder(root_, TrapSite(At(0, 90), 2, 60))});

    auto& milk = layout_.Plot(AddMilkFarm(root_, {.position = At(-118, 108), .index = 7, .cost = 120}));
    const Guards guards{.count = 3, .toughness = {.health = 2}};
    for (const Vec3& pen : {At(-119, 134), At(-86, 133), At(-100, 27)}) {
      milk.cows.emplace_back(
          AddWildCow(root_, pen, static_cast<int>(milk.cows.size()), layout_.world, PadOf(milk), guards));
    }
    auto& kennel = layout_.Plot(AddDogHouse(root_, {.position = At(30, 74), .index = 8, .cost = 20}));
    layout_.Generator({.position = At(-86, 108), .index = 5, .cost = 120},
                      {milk, AddCagedDog(root_, At(-22, 121), guards), kennel});

    layout_.Generator({.position = At(55, 72), .index = 6, .cost = 160},
                      {layout_.Hotel(At(55, 28), 1, 140, 6), AddGunTower(root_, TrapSite(At(36, 56), 3, 60)),
                       layout_.Plot(AddSquadShop(root_, {.position = At(-15, 72), .index = 9, .cost = 140})),
                       AddTeslaTower(root_, TrapSite(At(9, 93), 4, 100))});

    Object& home = layout_.Point("repairman's home", At(6, 66));
    layout_.Generator({.position = At(-117, 183), .index = 7, .cost = 200},
                      {AddCagedRepairMan(root_, At(-89, 183), 0, home, {.count = 4, .toughness = {.health = 3}}),
                       layout_.Plot(AddDoorShop(root_, {.position = At(17, 72), .index = 10, .cost = 160})),
                       AddGunTower(root_, TrapSite(At(-36, 56), 5, 80))});

    layout_.Generator(
        {.position = At(-55, 72), .index = 8, .cost = 250},
        {AddCornFarm(root_, {.position = At(-55, 30), .index = 11, .cost = 180}),
         AddShredder(root_, TrapSite(At(-47, kCrossroad), 6, 100)), AddGunTower(root_, TrapSite(At(9, 10), 7, 100))});

    layout_.Generator({.position = At(90, 102), .index = 9, .cost = 300},
                      {layout_.Hotel(At(88, 82), 2, 220, 8), AddShredder(root_, TrapSite(At(47, kCrossroad), 8, 120)),
                       AddTeslaTower(root_, TrapSite(At(-9, 93), 9, 150))});

    scene_.Kitchens.emplace_back(kitchen);
    scene_.DogHouses.emplace_back(kennel);
    scene_.BaseHouses.insert(scene_.BaseHouses.end(), {kitchen, kennel});
    scene_.FermerSpawner->moveFermerSpawnersOne = {AddFarmerSpawnPoint(root_, At(-1, 136), 90),
                                                   AddFarmerSpawnPoint(root_, At(-20, -34), 0)};
  }

  /// The fence on one side of the base, from north to south, with a door at the crossroad. Returns its first segment.
  game::Fance& SideWall(float east, int first_index, int door_index) {
    const std::vector<Vec2> spans{
        {kWallNorth, 72}, {72, 60}, {60, kCrossroad + kDoorHalfWidth}, {kCrossroad - kDoorHalfWidth, 26},
        {26, 13},         {13, -1}};
    std::vector<game::Fance*> fence;
    for (const Vec2& span : spans) {
      fence.push_back(&AddFence(root_, {.from = At(east, span[0]),
                                        .to = At(east, span[1]),
                                        .near_side = At(2 * east, span[0]),
                                        .index = first_index++,
                                        .cost = 20}));
    }
    Chain(fence);
    const float inward = east > 0 ? kFacingWest : kFacingEast;
    fence[3]->door = AddDoor(root_, {.position = At(east, kCrossroad), .yaw = inward, .index = door_index, .cost = 40});
    fence[3]->door->SetActive(false);
    return *fence.front();
  }

  void AddRailway() {
    constexpr int kRails = 9;
    constexpr float kFirstRail = 20;
    constexpr float kRailLength = 11;
    const auto joint = [](int rail) { return At(kRailwayEast, kFirstRail + kRailLength * static_cast<float>(rail)); };
    std::vector<game::TrainTrack*> rails;
    for (int i = 0; i < kRails; ++i) {
      rails.push_back(
          &AddRail(root_, {.from = joint(i), .to = joint(i + 1), .index = i, .cost = 60 + 15 * i}, Line::kSurface));
    }
    Chain(rails);
    const Vec3 horizon = At(kRailwayEast, 230);
    AddLaidRail(root_, At(kRailwayEast, 0), joint(0), Line::kSurface);
    AddLaidRail(root_, joint(kRails), horizon, Line::kSurface);
    layout_.land.paths.Lane({At(kRailwayEast, 1), horizon}, 5.5F);
    layout_.land.bare.Lane({joint(kRails), horizon}, 6);
  }

  void AddScenery() {
    layout_.Prop(props::Cart(), At(7, -63), 1.8F, 25);
    layout_.Prop(props::Barn(), At(25, -21), 4.3F);
    layout_.Prop(props::Barn(), At(-84, 73), 4.3F);
    layout_.Prop(props::Well(), At(-8, 25), 1.5F);
    layout_.Prop(props::WaterTower(), At(102, 27), 2.2F);
    layout_.Windmill(At(-88, 22));
    layout_.Windmill(At(-77, 121));
    for (const Vec3& at : {At(-7, -41), At(5, 49), At(104, 47), At(-99, 48)}) layout_.Prop(props::Signpost(), at, 0.3F);
    for (const Vec3& at : {At(-5, -55), At(-5, 5), At(5, 30), At(-5, 50), At(-5, 70), At(106, 3), At(-108, 94)}) {
      layout_.Prop(props::LampPost(), at, 0.3F);
    }
    for (const Vec3& at : {At(17, -39), At(-11, 110), At(-127, 53), At(-127, 98), At(-93, 119), At(11, 125)}) {
      layout_.Prop(props::Haystack(), at, 1.8F, at.x * 7);
    }
    for (const Vec3& at : {At(10, -41), At(35, 6), At(-20, 80), At(81, 36), At(-82, 172)})
      layout_.Prop(props::Barrels(), at, 1.5F);
    for (const Vec3& at : {At(-20, -40), At(23, 80), At(34, 37), At(101, 4), At(-122, 176)})
      layout_.Prop(props::Crates(), at, 1.6F);
    for (const Vec3& at : {At(-8, -69), At(-110, 72), At(20, 24), At(30, 90)})
      layout_.Prop(props::Pumpkins(), at, 1.2F, at.z * 9);
    for (const Vec3& at : {At(-29, 37), At(95, 52)}) layout_.Prop(props::Woodpile(), at, 1.6F);
    for (const Vec3& at : {At(-30, 112), At(14, 115), At(-110, 34), At(94, 90)}) {
      layout_.Prop(nature::Boulder(palette::kStone), at, 1.5F, at.x * 11);
    }
  }

  void Aim(TutorStep step, Object& target) { scene_.Tutor->Steps[static_cast<int>(step)] = target; }

  /// The tutorial brings this drop point out when its step comes.
  void AimAtHidden(TutorStep step, const game::Building& building) {
    building.SetResourses->SetActive(false);
    Aim(step, building.SetResourses->Owner());
  }

  Layout& layout_;
  Object& root_;
  game::GameScene& scene_;
};

}  // namespace

void LayOutFarm(Layout& layout) { Farm(layout).LayOut(); }

}  // namespace content
