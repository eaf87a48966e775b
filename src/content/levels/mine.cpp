// The mine: a hall with the lift, and four caves of nests in a row to the north, each behind a door. The trolley's
// rails run through them all.

#include "content/levels/mine.h"

#include "content/art/palette.h"
#include "content/levels/catalogue.h"
#include "content/levels/landscape.h"
#include "content/templates/actors/hero.h"
#include "content/templates/actors/mine_dwellers.h"
#include "core/level/game_scene_underground.h"
#include "enemies/spawning/spawner.h"
#include "engine/graphics/lighting.h"
#include "player/hero/player_pre_rol.h"

namespace content {
namespace {

using mine::DoorNorth;
using mine::InCave;
using mine::kRailEast;
using mine::kStageLength;
using mine::kStages;
using mine::kTunnelWidth;

// With four stages, the doors take 20 to 23.
constexpr int kFirstDoorIndex = 20;

/// A rail that passes a door begins this far before it, so that it can be paid for only from behind the door.
constexpr float kRailLead = 8;

void Light(Object& root) {
  root.Add<engine::Sky>().lighting = {.sun_direction = {-0.25F, -0.9F, 0.36F},
                                      .sun = {0.56F, 0.42F, 0.26F},
                                      .sky = {0.30F, 0.32F, 0.52F},
                                      .ground = {0.26F, 0.18F, 0.30F},
                                      .background = palette::kInk};
}

void AddHall(Layout& layout, game::GameSceneUnderground& scene) {
  // DoorNorth(kStages) is where a fifth door would stand, at 296, and serves as a mark for the
  // mine's far end. The lane stops at 276, inside the last cave, so one tunnel links the hall and
  // every cave.
  layout.land.open.Room(At(-20, -8), At(18, 26), 9).Lane({At(0, 10), At(0, DoorNorth(kStages) - 20)}, kTunnelWidth);
  layout.Plot(AddLift(layout.root, {.position = At(-10, 20)}));
  auto& hospital = layout.Plot(AddHospital(layout.root, {.position = At(-13, 5), .index = 20, .cost = 1}));
  hospital.IsBuild = true;
  Object& start = layout.Point("start", At(-3, 9));
  // Both entries hold the same object, as they do for the hospital, so either one leads to the
  // mine's single start.
  scene.StartPoints = {start, start};
  scene.PlayerHospitals = {hospital, hospital};
  scene.PlayerAnim = AddOpeningWalk(layout.root, At(-10, 14)).Owner();
  scene.PlayerAnim->SetActive(false);
}

void AddCave(Layout& layout, game::GameSceneUnderground& scene, int stage, int first_nest) {
  const auto in_cave = [stage](float east, float north) { return InCave(stage, east, north); };
  // The disc bulges out of the room's west side and makes an alcove for the first gear pile, which
  // lies 3 from its centre. In odd caves it is on the east side.
  layout.land.open.Room(in_cave(-30, 7), in_cave(20, 58), 15).Disc(in_cave(-33, 22), 9);

  // The doors cost 60, 90, 120 and 150.
  const Site site{.position = in_cave(0, 0), .index = kFirstDoorIndex + stage, .cost = 60 + 30 * stage};
  game::UndergroundDoor& door =
      AddMineDoor(layout.root, site, kTunnelWidth + 3, Between(in_cave(-44, 3), in_cave(24, 62)));
  door.SetResourses->SetActive(false);
  scene.UndergroundDoor.emplace_back(door);

  // All at the far end, out of any weapon's reach from the closed door.
  constexpr std::array<Vec2, 5> kNestPlaces{{{-11, 42}, {13, 40}, {-22, 47}, {-11, 52}, {-24, 38}}};
  const auto depth = static_cast<float>(stage);
  const Toughness toughness{.health = 30 + 8 * depth, .damage = 4 + 0.5F * depth, .coins = 8};
  // The last cave has five nests, and kNestPlaces has just five places. A larger count in
  // kNestsBehindDoor needs more places here.
  for (int i = 0; i < kNestsBehindDoor[stage]; ++i) {
    const Vec3 place = in_cave(kNestPlaces[i].x, kNestPlaces[i].y);
    game::Spawner& nest =
        AddNest(layout.root, place, first_nest + i, i % 2 == 0 ? MineDweller::kRat : MineDweller::kSpitter, toughness);
    nest.Owner().SetLocalRotation(engine::Euler(0, 90, 0));
    // Door and nest must know each other, so both links are set.
    nest.undergroundDoor = door;
    door.spawners.emplace_back(nest);
    layout.land.bare.Disc(place, 4);
  }

  // Two indexes are set aside for each cave, from 40/41 to 46/47. A third pile would take the next
  // cave's first.
  layout.GearPiles({in_cave(-36, 22), in_cave(14, 16)}, 40 + 2 * stage, 10);
}

void AddRails(Layout& layout, game::GameSceneUnderground& scene) {
  constexpr int kRails = 2 * kStages;
  const auto joint = [](int rail) {
    // Two rails make up a stage, so every even joint lies 8 before a door: joint 2 is at 24 + 66 =
    // 90, and door 1 at 98. The last joint would be at 288 but is held to 280, which leaves the
    // eighth rail 25 long instead of 33.
    const float north = DoorNorth(0) - kRailLead + kStageLength / 2 * static_cast<float>(rail);
    return At(kRailEast, std::min(north, DoorNorth(kStages) - 16));
  };
  std::vector<game::TrainTrack*> rails;
  for (int i = 0; i < kRails; ++i) {
    rails.push_back(
        &AddRail(layout.root, {.from = joint(i), .to = joint(i + 1), .index = i, .cost = 40 + 10 * i}, Line::kMine));
  }
  Chain(rails);
  // This first stretch, up to joint 0, is no part of the chain and has no price.
  AddLaidRail(layout.root, At(kRailEast, -3), joint(0), Line::kMine);
  // The scene's Player is dereferenced here, so the hero must have been added by now.
  scene.Trolley = AddTrolley(layout.root, *scene.Player, {At(kRailEast, 1), joint(kRails) - At(0, 3)}, Side::kLeft);
}

}  // namespace

void BuildMine(Object& root) {
  auto& scene = AddController<game::GameSceneUnderground>(root);
  Layout layout(root, scene, game::World::Second, biomes::Bedrock());
  layout.land.extent = Between(At(-180, -60), At(180, DoorNorth(kStages) + 120));
  Light(root);
  AddHall(layout, scene);
  int nests = 0;
  for (int stage = 0; stage < kStages; ++stage) {
    AddCave(layout, scene, stage, nests);
    // Nests are numbered through the whole mine, so the caves start at 0, 2, 5 and 9.
    nests += kNestsBehindDoor[stage];
  }
  AddRails(layout, scene);
  mine::AddScenery(layout);
  layout.ClearTheGround();
  // Made on the first call and kept for the rest of the run. Later calls still gather a plan, but
  // the landscape no longer reads it, so the plan must come out the same each time and be complete
  // before this line.
  static const Landscape cavern(layout.land);
  cavern.AddTo(root);
}

}  // namespace content
