/*
 * Builds the railway out of primitive shapes and wires it to the game's components: rails to be
 * built, rails already laid, the trolley and the buffer that stops it. Rails get a new mesh for
 * each stretch because lengths differ, while cart, rider and buffer are static meshes made on
 * first use and then shared. A mine stretch gets its buffer through the same AddTrolleyStop that
 * callers can use directly. Trolley and buffer meet through their trigger shapes, so the sizes of
 * those shapes set where a ride ends.
 */
#include "content/templates/base/railway.h"

#include <fmt/core.h>
#include <algorithm>

#include "base/travel/train_track.h"
#include "base/travel/trolley.h"
#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/templates/actors/hero.h"
#include "content/templates/base/fittings.h"
#include "content/templates/base/site.h"
#include "core/level/layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/bezier_path.h"
#include "engine/animation/clip.h"
#include "engine/animation/repertoire.h"
#include "engine/graphics/mesh_view.h"
#include "engine/physics/collider.h"
#include "player/hero/player.h"

namespace content {
namespace {

using namespace palette;
using engine::Clip;

constexpr float kRailPadDistance = 4.5F;
constexpr float kTrolleyPadDistance = 3.5F;
constexpr float kTrolleySpeed = 14;  // Units a second.

/// Along x, centred on its origin.
Mesh Rails(float length, Line line) {
  const float gauge = line == Line::kSurface ? 1.25F : 0.95F;
  // At least one sleeper, so the division below has no zero divisor on a stretch under 1.5. A
  // length of 10 gives 6 sleepers, cut down from 6.67, and a step of 1.67.
  const int sleepers = std::max(1, static_cast<int>(length / 1.5F));
  const float step = length / static_cast<float>(sleepers);
  Model model;
  model.Block({}, {length, 0.12F, 2 * gauge + 1.7F}, line == Line::kSurface ? kStone : kRock.Shaded(0.8F), {1, 0.9F});
  // Starts half a step in from the end: at length 10 the sleepers run from -4.17 to 4.17, so equal
  // stretches laid end to end keep their spacing across the joint.
  model.Block({(step - length) / 2, 0, 0}, {0.6F, 0.26F, 2 * gauge + 1}, kWoodDark)
      .Repeat(sleepers, {step, 0, 0})
      .Mottle(0.08F);
  model.Block({0, 0.2F, gauge}, {length, 0.26F, 0.24F}, kSlate).Paint(engine::kUp, kSteel.Shaded(1.2F)).MirrorZ();
  return model.Build();
}

Model Cart() {
  Model cart;
  cart.Block({0, 0.8F, 0}, {2.1F, 1.5F, 3.1F}, kEmber, {1.25F, 1.2F}).Paint(engine::kUp, kWoodDark).Mottle();
  cart.Box({0, 2.3F, -1.2F}, {2.4F, 0.2F, 0.8F}, kWoodLight);
  cart.Ball({0.5F, 2.35F, 1.2F}, 0.5F, kCrystal, 4).Repeat(2, {-0.9F, 0, -0.15F});
  cart.Box({1.35F, 2.3F, 0}, {0.26F, 0.26F, 4}, kEmber).MirrorX();
  cart.Box({0, 2.3F, 1.9F}, {2.9F, 0.26F, 0.26F}, kEmber).MirrorZ();
  cart.Rod({0.85F, 0.9F, 1}, {1.25F, 0.9F, 1}, 0.5F, kSlate, 8).MirrorX().MirrorZ();
  cart.Ball({0, 1.8F, 1.95F}, 0.32F, kLamplight).Glow();
  return cart;
}

Model Buffer() {
  Model buffer;
  buffer.Beam({0.95F, 0, 0.9F}, {0.95F, 1.5F, 0}, 0.35F, kWood).MirrorX();
  buffer.Block({0.95F, 0, 0}, {0.35F, 1.6F, 0.35F}, kWood).MirrorX();
  buffer.Box({0, 1.4F, -0.15F}, {3, 0.65F, 0.35F}, kCream);
  buffer.Box({-1.1F, 1.4F, -0.15F}, {0.5F, 0.68F, 0.38F}, kRed).Repeat(3, {1.1F, 0, 0});
  buffer.Ball({0, 2, -0.15F}, 0.28F, kRed.Shaded(1.3F)).Glow();
  return buffer;
}

}  // namespace

game::TrainTrack& AddRail(Object& parent, const Stretch& stretch, Line line) {
  Object& thing =
      AddThingAlong(parent, fmt::format("rail_{}", stretch.index), stretch.from, stretch.to, stretch.near_side);
  auto& rail = AddBuilding<game::TrainTrack>(thing, stretch.index, stretch.cost);
  // The hidden track and the ghost share this mesh, so they cannot differ in length or gauge.
  const Mesh mesh = Rails(engine::Distance(stretch.from, stretch.to), line);
  rail.city = line == Line::kSurface;
  rail.track = Hidden(Show(thing, "rails", mesh));
  AddGhost(rail, mesh);
  AddDropPoint(rail, AddPad(thing, kRailPadDistance).LocalPosition(), stretch.resource);
  if (line == Line::kMine) {
    Object& stop = AddTrolleyStop(thing, engine::kZero, 0).Owner();
    // The stop is a child of the rail but belongs at the start of the stretch, facing along it.
    // This world pose replaces the zero pose given above.
    stop.SetPose(parent.ToWorld(stretch.from), parent.Rotation() * engine::LookRotation(stretch.to - stretch.from));
    rail.stopTrolley = stop;
  }
  return rail;
}

Object& AddLaidRail(Object& parent, Vec3 from, Vec3 to, Line line) {
  Object& thing = AddThingAlong(parent, "laid rail", from, to, from);
  thing.Add<engine::MeshView>(Rails(engine::Distance(from, to), line)).casts_shadow = false;
  return thing;
}

game::Trolley& AddTrolley(Object& parent, game::Player& hero, const std::vector<Vec3>& route, Side platform) {
  static const Mesh cart = Cart().Build();
  static const Mesh rider = HeroModel().Build();
  // State 1 rocks the cart and shows the rider at full size; any other state levels the cart and
  // scales the rider to zero. The rider is a child of the cart and so rocks with it.
  static const engine::SharedRepertoire moods =
      engine::Repertoire()
          .When(
              "state", 1,
              Clip::Loop(0.3F).Turn("cart", {{0, {1, 0, 2}}, {0.5F, {-1, 0, -2}}}).Scale("rider", {{0, engine::kOne}}),
              {.fade = 0})
          .Otherwise(Clip::Once(0.1F).Hold("cart", engine::kZero).Scale("rider", {{0, engine::kZero}}), {.fade = 0});

  auto& path = parent.AddChild("trolley route").Add<engine::BezierPath>(route);
  Object& thing = parent.AddChild("trolley");
  thing.SetPose(path.PointAt(0), path.RotationAt(0));
  Show(Show(thing, "cart", cart), "rider", rider, {0, 0.8F, 0});

  const Vec3 pad{static_cast<float>(platform) * kTrolleyPadDistance, 0, 0};
  // Covers cart and mat together: 6.5 wide about x = 1.75, it runs from -1.5 to 5 for kRight, and
  // mirrored for kLeft.
  AddZone(thing, {kTrolleyPadDistance + 3, 4}, pad / 2.0F);
  auto& trolley = thing.Add<game::Trolley>();
  trolley.marker = AddLandingMat(thing, pad);
  trolley.path = path;
  // A share of the route per second: on a route 70 long, 14 / 70 = 0.2, a ride of 5 s. The route
  // needs a length above zero.
  trolley.speed = kTrolleySpeed / path.Length();
  trolley.player = hero;
  trolley.animator = thing.Add<engine::Animator>(moods);
  return trolley;
}

game::StopTrolley& AddTrolleyStop(Object& parent, Vec3 position, float yaw) {
  static const Mesh buffer = Buffer().Build();
  Object& stop = Show(parent, "trolley stop", buffer, position, {0, yaw, 0});

  // The trolley is a zone, and zones do not meet each other.
  stop.SetLayer(game::layers::kWorker);
  // Half this depth, 0.5, plus half the length of the trolley's zone, 2, makes the 2.5 at which
  // they touch. Changing either size moves the stopping point.
  engine::AddTrigger<engine::BoxCollider>(stop, Vec3(2, 3, 1), engine::kUp);
  return stop.Add<game::StopTrolley>();
}

}  // namespace content
