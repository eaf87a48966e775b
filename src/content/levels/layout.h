#pragma once

#include <optional>
#include <vector>

#include "content/art/model.h"
#include "content/levels/biomes.h"
#include "content/levels/land_plan.h"
#include "content/templates/base/site.h"
#include "core/level/game_scene.h"

namespace game {
class Gate;
}

namespace content {

/// One world of a level while it is being laid out: it ties the things on it together and gathers the plan of its
/// landscape. All places are in the level's own space.
class Layout {
 public:
  /// A thing of a power group, by its object or any of its components.
  struct Member {
    Member(Object& thing) : object(thing) {}
    Member(const engine::Component& thing) : object(thing.Owner()) {}

    Object& object;
  };

  Layout(Object& level_root, game::GameScene& controller, game::World of_world, const Biome& of_biome)
      : root(level_root), scene(controller), world(of_world), biome(of_biome), land{.regions = {{0, &of_biome}}} {}

  Object& root;
  game::GameScene& scene;
  const game::World world;
  const Biome& biome;
  LandPlan land;

  /// Gives a building its plot, and hands it on.
  template <class T>
  T& Plot(T& building) {
    Trample(building);
    return building;
  }

  /// Adds the next generator of this world's chain. Its members, and the generator after it, are hidden until it runs.
  game::Transformator& Generator(const Site& site, const std::vector<Member>& members);

  /// Where enemies come from: from the start, or once a gate is open.
  void SpawnPoints(const std::vector<Vec3>& places, game::Gate* behind = nullptr);

  /// Adds a gate with its fog, and has the camera visit `sight` when it opens.
  game::Gate& Gate(const Site& site, engine::Rect fog, std::optional<Vec3> sight = std::nullopt);

  game::FermerHouse& Hotel(Vec3 at, int index, int cost, int rooms);
  void Trees(const std::vector<Vec3>& places, int hp = 5);
  void GearPiles(const std::vector<Vec3>& places, int first_index, int gears_per_hit);

  /// Keeps growth off the pads and whatever else has been put on the map.
  void ClearTheGround();

  Object& Point(std::string name, Vec3 at) { return root.AddChild(std::move(name), at); }

 private:
  void Trample(const engine::Component& building);

  engine::Ref<game::Transformator> last_generator_;
};

inline Site TrapSite(Vec3 at, int index, int gears) {
  return {.position = at, .index = index, .cost = gears, .resource = game::ResoursesType::Gear};
}

/// Adds what every level has: the navigation area, the gifts and the hero.
void FurnishController(Object& root, game::GameScene& scene);

template <class Controller>
Controller& AddController(Object& root) {
  auto& scene = root.AddChild("controller").Add<Controller>();
  FurnishController(root, scene);
  return scene;
}

/// Makes each segment of a fence or a railway reveal the next. The first shows from the start.
template <class Segment>
void Chain(const std::vector<Segment*>& segments) {
  segments.front()->dontHide = true;
  for (std::size_t i = 1; i < segments.size(); ++i) segments[i - 1]->nextShow = segments[i];
}

}  // namespace content
