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

#include "content/levels/farm.h"

#include "base/pickups/pick_ups.h"
#include "content/art/effects.h"
#include "content/art/items.h"
#include "content/art/palette.h"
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
namespace farm {
namespace {

using game::TutorStep;

// The rooms lie apart and lanes join them, with a gate in each gap: the glade ends at -52 and the
// forecourt starts at -44, so gate 0 stands at -48. The north field is the exception. It starts at
// 74, inside the base, so the ground is open right through the wall line at 84 and only the
// palisade and door 0 close it.
void DrawLand(LandPlan& land) {
  land.extent = Between(At(-280, -180), At(260, kBorderNorth));
  land.open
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
}

/// A stick of dynamite that lies until the hero comes for it; a bare token would fly to him by itself.
Object& AddDynamiteCache(Layout& layout, Vec3 at) {
  Object& cache = layout.Point("dynamite", at);
  Object& shown = Show(cache, "stick", items::Dynamite().Build(), {0, 1.1F, 0}, {0, 90, 15});
  shown.SetLocalScale(2);
  effects::Add(shown, effects::Glitter(palette::kGold));
  // The token hangs under the cache, so hiding the cache hides it too. Its cost of 1 matches the
  // cost of gate 0, which this one stick is meant to open.
  game::Lighter& token = tokens::Lighter().SpawnUnder(cache, at + engine::kUp);
  token.cost = 1;
  token.OnCollider();
  // The token starts switched off, which is what keeps it from flying to the hero at once. The
  // zone below turns it on when he comes near.
  auto& reveal = token.Owner().Add<game::TriggerObjectActive>();
  reveal.StartValue = false;

  // The zone reacts only to the player's layer, within 2.5 of the cache. It drives two switches
  // together, one on the stick that is seen and one on the token that is collected.
  cache.SetLayer(game::layers::kZone);
  engine::AddTrigger<engine::SphereCollider>(cache, 2.5F);
  auto& zone = cache.Add<game::TriggerZoneActivator>();
  zone.Layers = game::layers::kPlayer;
  zone.Elements = {shown.Add<game::TriggerObjectActive>(), reveal};
  return cache;
}

void AddOpening(Layout& layout) {
  // Once the way is open, a new day begins in the base rather than with the walk to it.
  const bool settled = game::SLS::Data().Game.FireFance[1].IsBuild;
  // A settled game starts at (0, 28) inside the base, any other at (0, -69) in the glade. The flag
  // is read from the save for gate 1, the last gate on the way in, so it is tied to the index of 1
  // given to that gate below.
  layout.scene.StartPoints.emplace_back(layout.Point("start", settled ? At(0, 28) : At(0, -69)));
  layout.scene.PlayerHospitals.emplace_back(
      layout.Plot(AddHospital(layout.root, {.position = At(12, -20), .index = 0, .cost = 40})));
  AddPit(layout.root, At(-15, -23));

  // This box ends at -7 and the next gate's box begins at -6, so the two don't overlap, and the
  // second gate at -10 still falls within the first box.
  game::Gate& first =
      layout.Gate({.position = At(0, -48), .index = 0, .cost = 1}, Between(At(-42, -45.5F), At(42, -7)));
  Object& cache = AddDynamiteCache(layout, At(-4, -60));
  // The cache goes into the gate's list of objects to hide, and the first tutorial step points at
  // the cache rather than at the gate, since the hero needs the dynamite before he can pay.
  first.HideObjects.emplace_back(cache);
  Aim(layout, TutorStep::OpenFirstFance, cache);
  layout.SpawnPoints({At(-30, -35), At(30, -36)});

  game::Gate& second = layout.Gate({.position = At(0, -10), .index = 1, .cost = 10}, Between(At(-68, -6), At(68, 100)));
  // These points lie in the north field and the gully beyond it, but belong to gate 1 on the south
  // side. The two points in the forecourt are given no gate.
  layout.SpawnPoints({At(-2, 138), At(-3, 144), At(0, 149), At(3, 154), At(1, 134)}, &second);
  layout.scene.Tutor->extraTarget = {first.SetResourses->Owner(), second.SetResourses->Owner()};
  Aim(layout, TutorStep::OpenFirstBox, AddFirstBox(layout.root, At(-1, 11), 10, 30).Owner());
}

// Gates 2 and 3 have their drop points hidden until the tutorial reaches them. Gate 4 is aimed at
// but stays in view, and gate 5 has no tutorial step at all. Only the station and the meadow bring
// spawn points with them.
void AddGates(Layout& layout) {
  game::Gate& station = layout.Gate({.position = At(71, kCrossroad), .yaw = kFacingWest, .index = 2, .cost = 12},
                                    Between(At(74, -4), At(124, 126)), At(kRailwayEast, kFarmStationNorth));
  layout.SpawnPoints({At(100, 70)}, &station);
  AimAtHidden(layout, TutorStep::OpenTrainFireFance, station);

  game::Gate& meadow = layout.Gate({.position = At(-71, kCrossroad), .yaw = kFacingEast, .index = 3, .cost = 18},
                                   Between(At(-134, 2), At(-74, 81)), At(-90, 58));
  layout.SpawnPoints({At(-127, 39)}, &meadow);
  AimAtHidden(layout, TutorStep::OpenDinamitFourFireFance, meadow);

  game::Gate& pasture = layout.Gate({.position = At(-104, 84.5F), .index = 4, .cost = 25},
                                    Between(At(-134, 88), At(-70, 147)), At(-104, 112));
  Aim(layout, TutorStep::OpenFiveFirefance, pasture.SetResourses->Owner());

  layout.Gate({.position = At(-104, 150.5F), .index = 5, .cost = 60}, Between(At(-128, 154), At(-76, 198)),
              At(-103, 178));
}

void AddResources(Layout& layout) {
  // This tree is made apart from the lists because a tutorial step needs the object itself to aim
  // at. The first gear car below is kept for the same reason and serves two steps.
  Object& tree = AddChoppableTree(layout.root, At(-11, 15), Foliage::kGreen).Owner();
  Aim(layout, TutorStep::WoodMining, tree);
  layout.Trees({At(-17, 8), At(-19, 18), At(-25, 12), At(-28, 21), At(-32, 7), At(-34, 16), At(-34, 29)});
  layout.Trees({At(-51, 7), At(-60, 10), At(-61, 55), At(-53, 57), At(52, 8), At(60, 13), At(61, 55), At(53, 57)});
  layout.Trees({At(84, 54), At(91, 58), At(83, 62), At(84, 112), At(91, 117), At(-84, 10), At(-92, 9), At(-82, 31)},
               10);

  Object& car = AddGearCar(layout.root, At(22, 11), 10).Owner();
  Aim(layout, TutorStep::FarmGearsTower, car);
  Aim(layout, TutorStep::FarmGears, car);
  AddGearCar(layout.root, At(31, 18), -15);
  AddGearCar(layout.root, At(-118, 168), 15, 2);
  AddGearCar(layout.root, At(-108, 190), -10, 2);
  // The number after each list steps on by its length: four piles from 0, four from 4 and four
  // from 8, so the farm's piles end at 11. The canyon's start at 20.
  layout.GearPiles({At(-27, 92), At(29, 112), At(-60, 80), At(61, 79)}, 0, 1);
  layout.GearPiles({At(84, 8), At(94, 5), At(-126, 72), At(-79, 98)}, 4, 2);
  layout.GearPiles({At(-86, 163), At(-93, 167), At(-121, 191), At(-98, 192)}, 8, 4);

  AddRewardBox(layout.root, At(52, 38));
  AddRewardBox(layout.root, At(-126, 122), true);
  // Both boxes hang under one parent, so a single SetActive hides them now and the scene can bring
  // them out together later through purchaseReward.
  Object& diamonds = layout.Point("diamond boxes", engine::kZero);
  AddDiamondBoxes(diamonds, {At(34, 28), At(94, 16)});
  diamonds.SetActive(false);
  layout.scene.purchaseReward = diamonds;
}

// Nine rails of 11 run north from 20, so the joints lie at 20, 31 and on up to 119. Prices rise by
// 15 from 60 to 180, which makes 1080 for the whole line. Each rail ends on the joint where the
// next begins, so there are no gaps.
void AddRailway(Layout& layout) {
  constexpr int kRails = 9;
  constexpr float kFirstRail = 20;
  constexpr float kRailLength = 11;
  const auto joint = [](int rail) { return At(kRailwayEast, kFirstRail + kRailLength * static_cast<float>(rail)); };
  std::vector<game::TrainTrack*> rails;
  for (int i = 0; i < kRails; ++i) {
    rails.push_back(
        &AddRail(layout.root, {.from = joint(i), .to = joint(i + 1), .index = i, .cost = 60 + 15 * i}, Line::kSurface));
  }
  // The vector runs from south to north, and that is the order in which the rails are chained.
  Chain(rails);
  const Vec3 horizon = At(kRailwayEast, kBorderNorth);
  // Track that needs no buying covers both ends: from 0 to the first joint, and from the last
  // joint at 119 to the border, where the canyon's rail takes over.
  AddLaidRail(layout.root, At(kRailwayEast, 0), joint(0), Line::kSurface);
  AddLaidRail(layout.root, joint(kRails), horizon, Line::kSurface);
}

}  // namespace

// The step's enum value is the position in Steps. A second call for the same step replaces its
// target, while one target may serve several steps.
void Aim(Layout& layout, TutorStep step, Object& target) { layout.scene.Tutor->Steps[static_cast<int>(step)] = target; }

// The building can be const because only the drop point it refers to is changed. That drop point
// is hidden first and then set as the step's target, so the tutorial still knows what to bring
// out.
void AimAtHidden(Layout& layout, TutorStep step, const game::Building& building) {
  building.SetResourses->SetActive(false);
  Aim(layout, step, building.SetResourses->Owner());
}

}  // namespace farm

// The land comes first and ClearTheGround last, after the scenery, as in the canyon. Put a new
// step between them.
void LayOutFarm(Layout& layout) {
  farm::DrawLand(layout.land);
  farm::AddOpening(layout);
  farm::AddGates(layout);
  farm::AddResources(layout);
  farm::AddGroups(layout);
  farm::AddRailway(layout);
  farm::AddScenery(layout);
  layout.ClearTheGround();
}

}  // namespace content
