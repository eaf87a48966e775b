#pragma once

#include <string>
#include <utility>

#include "base/buildings/building.h"
#include "base/buildings/repairable_building.h"
#include "content/art/architecture.h"
#include "content/templates/base/site.h"
#include "core/save/resourses_type.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/ui/text.h"

namespace engine {
class ClipPlayer;
class Collider;
}  // namespace engine

namespace content {

// What the things of this folder are fitted out with. Each thing's object is turned so that its front is its own +z.

/// A zone that takes the hero's footprint as soon as it reaches the guide's ring around the marking.
inline constexpr Vec2 kPadZone{kPadSize - 0.2F, kPadSize - 0.2F};

/// The meshes of a facade, to make once and keep.
struct Look {
  explicit Look(const architecture::Facade& facade) : body(facade.body.Build()), lights(facade.lights.Build()) {}

  Mesh body;
  Mesh lights;
};

Object& AddThing(Object& parent, std::string name, Vec3 position, float yaw = 0);

/// A thing midway along a line, with its x axis along it and its front toward `near_side`.
Object& AddThingAlong(Object& parent, std::string name, Vec3 from, Vec3 to, Vec3 near_side);

template <class T>
T& AddBuilding(Object& thing, int index, int cost) {
  auto& building = thing.Add<T>();
  building.Index = index;
  building.BuildCost = cost;
  building.AddResoursPoint = thing.AddChild("landing", engine::kUp);
  return building;
}

template <class T>
T& AddBuilding(Object& parent, std::string name, const Site& site) {
  return AddBuilding<T>(AddThing(parent, std::move(name), site.position, site.yaw), site.index, site.cost);
}

/// Switches an object off and returns it.
Object& Hidden(Object& object);

/// An obstacle that stands on `base`, on an object of its own.
engine::Collider& AddSolid(Object& parent, Vec3 size, Vec3 base = engine::kZero);

/// A building's obstacle, staked out with a rope until the building is there.
void AddPlot(game::Building& building, Vec3 size);

/// Makes the object itself answer to friends within that much ground.
void AddZone(Object& object, Vec2 size, Vec3 base = engine::kZero);

/// Marks where the thing's pad is. On a walk-in pad, the thing itself answers.
Object& AddPad(Object& thing, float distance = kPadDistance);
Object& AddWalkInPad(Object& thing, float distance = kPadDistance);

/// A dashed square on the ground that names a price.
struct PriceSquare {
  Object& root;
  engine::Text& amount;
};
PriceSquare AddPriceSquare(Object& parent, Vec3 at, game::ResoursesType resource, Color dashes = engine::kWhite);

void AddDropPoint(game::Building& building, Vec3 at, game::ResoursesType resource);

/// A round mat that says what standing on it does.
Object& AddMat(Object& parent, Vec3 at, const engine::Sprite& icon, Color color);

/// A vehicle's pad, with its mat. It is as high as the hero's controller, which is put there after a ride.
Object& AddLandingMat(Object& vehicle, Vec3 at);

/// The pale shape of what a site will become. It goes when the building is finished.
Object& AddGhost(game::Building& building, const Mesh& mesh);

/// Dust, chips and sparks that fly when `model` is switched on.
void AddRaisingDust(Object& model, float radius);

/// Gives a building its finished model, which is returned, with its lights, its ghost and its no-power sign.
Object& Erect(game::Building& building, const Look& look);

/// Health, and the repair square on its pad.
void MakeRepairable(game::RepairableBuilding& building, int hp, int repair_cost);

/// Thick smoke and flames, switched off.
Object& AddWreckage(Object& parent, Vec3 at);

/// Hidden signs that bob above a thing: an icon, an arrow down, and an exclamation mark.
Object& AddIconSign(Object& parent, Vec3 at, const engine::Sprite& icon);
Object& AddArrowSign(Object& parent, Vec3 at);
Object& AddAlarmSign(Object& parent, Vec3 at);

/// Keeps an object turning through these angles in that many seconds.
engine::ClipPlayer& Spin(Object& object, Vec3 degrees, float seconds);

}  // namespace content
