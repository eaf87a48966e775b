/*
 * Adds a world's buildings, gates, trees and piles, links them into the controller's lists, and
 * notes in the land plan what ground they take. FurnishController must run before the first
 * Generator call, since it makes the power groups that Generator fills. ClearTheGround finds what
 * already stands under the root, so it belongs after everything has been placed and before a
 * Landscape is made from the plan.
 */
#include "content/levels/layout.h"

#include "base/boxes/world_box.h"
#include "base/buildings/fermer_house.h"
#include "base/gates/gate.h"
#include "base/power/building_new_build.h"
#include "base/power/transformator.h"
#include "content/levels/plot.h"
#include "content/templates/actors/hero.h"
#include "content/templates/base/gates.h"
#include "content/templates/base/generator.h"
#include "content/templates/base/homes.h"
#include "content/templates/base/nodes.h"
#include "core/level/layers.h"
#include "engine/navigation/navigation.h"
#include "screens/rewards/reward_present_starter.h"

namespace content {
namespace {

constexpr float kGateWidth = 16;
constexpr float kBuildingClearance = 3.4F;
constexpr float kPadClearance = 2.7F;

}  // namespace

game::Transformator& Layout::Generator(const Site& site, const std::vector<Member>& members) {
  game::Transformator& generator = Plot(AddGenerator(root, site));
  auto& groups = scene.BuildingNewBuild->Objects;
  // Groups are looked up by generator index, so the list grows to fit and never shrinks: index 5
  // needs six groups, even if some stay empty.
  groups.resize(std::max<std::size_t>(groups.size(), site.index + 1));
  for (const Member& member : members) {
    member.object.SetActive(false);
    groups[site.index].Objects.emplace_back(member.object);
  }

  // Each later generator starts hidden and hangs on the one before it. The first of a layout goes
  // into the scene's own list instead, so each world's chain has one entry there.
  if (last_generator_) {
    generator.SetActive(false);
    last_generator_->nextTransformator = generator;
    // The tour ends on what to build next. After the very first generator, the tutorial says that instead.
    if (last_generator_->Index != 0) groups[last_generator_->Index].Objects.emplace_back(generator.Owner());
  } else {
    scene.transformator.emplace_back(generator);
  }
  last_generator_ = generator;
  return generator;
}

void Layout::SpawnPoints(const std::vector<Vec3>& places, game::Gate* behind) {
  // Without a gate the points belong to the world itself, and `at` throws if the scene has no
  // entry for it.
  auto& points = behind ? behind->newSpawnPoints : scene.SpawnersPoints.at(static_cast<int>(world)).SpawnEnemyPoints;
  for (const Vec3& place : places) points.emplace_back(Point("spawn point", place));
}

game::Gate& Layout::Gate(const Site& site, engine::Rect fog, std::optional<Vec3> sight) {
  game::Gate& gate = AddGate(root, site, kGateWidth, fog);
  gate.world = static_cast<int>(world);
  if (sight) gate.showObject = Point("sight", *sight);
  return gate;
}

game::FermerHouse& Layout::Hotel(Vec3 at, int index, int cost, int rooms) {
  return Plot(AddHotel(root, {.position = at, .index = index, .cost = cost}, rooms, world));
}

void Layout::Trees(const std::vector<Vec3>& places, int hp) {
  for (const Vec3& place : places) {
    AddChoppableTree(root, place, world == game::World::First ? Foliage::kGreen : Foliage::kAutumn, hp);
  }
}

void Layout::GearPiles(const std::vector<Vec3>& places, int first_index, int gears_per_hit) {
  // Indexes run on from the first: two piles from 40 take 40 and 41, so callers must leave room
  // between their calls.
  for (const Vec3& place : places) AddGearPile(root, place, first_index++, gears_per_hit);
}

void Layout::ClearTheGround() {
  for (const game::Building* building : root.GetAllInTree<game::Building>()) {
    // The pad stands apart from its building and needs its own disc.
    land.bare.Disc(building->Position(), kBuildingClearance).Disc(PadOf(*building).Position(), kPadClearance);
  }
  for (const game::WorldBox* box : root.GetAllInTree<game::WorldBox>()) land.bare.Disc(box->Position(), kPadClearance);
}

void Layout::Trample(const engine::Component& building) {
  const Vec3 pad = PadOf(building).Position();
  land.bare.Lane({building.Position(), pad}, kPlotWidth);
  // The weeds are parented to the root, not the building, so they can show while the building is
  // still hidden.
  AddPlot(root, building.Owner(), pad, biome);
}

void FurnishController(Object& root, game::GameScene& scene) {
  // The same layer that Landscape::AddTo gives its floor.
  root.Add<engine::NavigationArea>(game::layers::kGround);
  scene.Owner().SetTag("GameScene");
  scene.BuildingNewBuild = root.AddChild("power groups").Add<game::BuildingNewBuild>();

  auto& gifts = root.AddChild("gifts").Add<game::RewardPresentStarter>();
  gifts.presentInterval = 120;
  gifts.Money = 150;
  gifts.Wood = 60;
  gifts.Board = 60;
  gifts.Dinamit = 6;
  gifts.Gear = 40;
  gifts.Food = 60;
  scene.RewardPresentStarter = gifts;

  AddHero(root, scene);
}

}  // namespace content
