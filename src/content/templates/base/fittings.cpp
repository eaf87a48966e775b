/*
 * Supplies the parts that buildings, boxes and vehicles have in common: placing and turning,
 * solids and trigger zones, ground markings, floating signs and the raising of a building. Most
 * helpers hang a child on the object they are given and return it; those that take a building also
 * store it there, so that the building can switch it later. Position a thing before adding
 * markings, because these fix their rotation in the world at that moment. Things that belong to a
 * finished building go on the model that Erect returns.
 */
#include "content/templates/base/fittings.h"

#include <string>
#include <utility>
#include <vector>

#include "base/buildings/building.h"
#include "base/buildings/repairable_building.h"
#include "base/buildings/set_resourses.h"
#include "base/buildings/walk_in_pad.h"
#include "content/art/effects.h"
#include "content/art/icons.h"
#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/art/theme.h"
#include "content/templates/base/site.h"
#include "core/camera/clears_the_view.h"
#include "core/level/layers.h"
#include "core/save/resourses_type.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/graphics/mesh_view.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "player/hero/player.h"

namespace content {
namespace {

using namespace palette;
using engine::Clip;

/// Above the paths and patches of the ground.
constexpr float kMarkingHeight = 0.14F;

// One side is laid out at z = edge, with a long dash in the middle and a shorter one near each
// corner, then repeated around to give 12. The mesh is white so that each square can tint it.
// Comparing x with 0 is exact, since the list holds that very value.
const Mesh& Dashes() {
  static const Mesh mesh = [] {
    const float edge = kPadSize / 2;
    Model model;
    for (const float x : {-edge + 0.35F, 0.0F, edge - 0.35F}) {
      model.Decal({x, 0, edge}, {x == 0 ? 1.2F : 0.96F, 0.26F}, engine::kWhite).Turn({-90, 0, 0}).Around(4).Glow();
    }
    return model.Build();
  }();
  return mesh;
}

/// A canvas that lies on the ground and reads correctly from the camera, however its thing is turned.
Object& AddGroundSign(Object& parent) {
  Object& sign = ui::WorldSign(parent, "marking", {0, kMarkingHeight, 0});
  auto& canvas = sign.Require<engine::WorldCanvas>();
  canvas.billboard = false;
  canvas.on_top = false;
  // This sets the world rotation, not the local one, which cancels the turn of the parent. It is
  // done once, so a parent that turns afterwards takes the sign with it.
  sign.SetRotation(engine::Euler(90, -90, 0));
  return sign;
}

Object& AddBobbingSign(Object& parent, std::string name, Vec3 at) {
  static const engine::SharedClip bob = Clip::Loop(0.9F).Move("", {{0, engine::kZero}, {0.5F, {0, 0.7F, 0}}});
  Object& sign = Hidden(ui::WorldSign(parent, std::move(name), at));
  sign.Add<engine::ClipPlayer>(bob);
  return sign;
}

}  // namespace

// The extra 90 makes a yaw of 0 turn the thing's front, +z, to the parent's +x.
Object& AddThing(Object& parent, std::string name, Vec3 position, float yaw) {
  Object& thing = parent.AddChild(std::move(name), position);
  thing.SetLocalRotation(engine::Euler(0, yaw + 90, 0));
  return thing;
}

// The thing stands midway, with its x axis along the line and its front to `near_side`. From (0,
// 0, 0) to (4, 0, 0) the cross product is (0, 0, -4); a near side at z = 5 gives a negative dot
// product, so the front is flipped to +z. The ends must differ in x or z, or there is no direction
// to face.
Object& AddThingAlong(Object& parent, std::string name, Vec3 from, Vec3 to, Vec3 near_side) {
  const Vec3 across = glm::cross(engine::kUp, to - from);
  Object& thing = parent.AddChild(std::move(name), (from + to) / 2.0F);
  thing.SetLocalRotation(engine::LookRotation(glm::dot(across, near_side - from) < 0 ? -across : across));
  return thing;
}

Object& Hidden(Object& object) {
  object.SetActive(false);
  return object;
}

// `base` is the middle of the underside, so the box is raised by half its height.
engine::Collider& AddSolid(Object& parent, Vec3 size, Vec3 base) {
  return parent.AddChild("solid", base).Add<engine::BoxCollider>(size, Vec3(0, size.y / 2, 0));
}

// One stake and one rail per direction are modelled and mirrored: a size of {14, 3, 7} puts stakes
// at x = ±7 and z = ±3.5. The stakes join HideObjects, but the solid does not, so hiding them
// leaves the ground blocked. The height matters only to the solid.
void AddPlot(game::Building& building, Vec3 size) {
  const Vec3 corner{size.x / 2, 0, size.z / 2};
  Model stakes;
  stakes.Block(corner, {0.32F, 1.3F, 0.32F}, kWood).Paint(engine::kUp, kEmber).MirrorX().MirrorZ();
  stakes.Box({0, 0.9F, corner.z}, {size.x, 0.11F, 0.11F}, kCream).MirrorZ();
  stakes.Box({corner.x, 0.9F, 0}, {0.11F, 0.11F, size.z}, kCream).MirrorX();
  building.HideObjects.emplace_back(Show(building.Owner(), "stakes", stakes.Build()));
  AddSolid(building.Owner(), size);
}

// The trigger and the layer go on the object itself, not on a child, so this changes the layer of
// whatever is passed in. The y of `size` is the depth along z.
void AddZone(Object& object, Vec2 size, Vec3 base) {
  constexpr float kHeight = 4;
  object.SetLayer(game::layers::kZone);
  engine::AddTrigger<engine::BoxCollider>(object, Vec3(size.x, kHeight, size.y), base + Vec3(0, kHeight / 2, 0));
}

// The pad is an empty marker; callers read its local position to line up the drop point and the
// mat.
Object& AddPad(Object& thing, float distance) { return thing.AddChild("pad", {0, 0, distance}); }

Object& AddWalkInPad(Object& thing, float distance) {
  AddZone(thing, kPadZone, {0, 0, distance});
  return AddPad(thing, distance);
}

PriceSquare AddPriceSquare(Object& parent, Vec3 at, game::ResoursesType resource, Color dashes) {
  Object& root = parent.AddChild("price", at);
  Object& frame = Show(root, "dashes", Dashes(), {0, kMarkingHeight + 0.02F, 0});
  // Clearing the world rotation keeps the dashes square with the sign, which ignores the parent's
  // turn as well. They lie 0.02 above it so that the two do not flicker.
  frame.SetRotation(engine::kNoRotation);
  auto& view = frame.Require<engine::MeshView>();
  view.tint = dashes;
  view.casts_shadow = false;

  Object& sign = AddGroundSign(root);
  ui::Plate(sign, ui::At(0, 0, 156, 156), kInk.WithAlpha(0.28F));
  ui::Picture(sign, icons::Of(resource), ui::At(0, 26, 100, 100));
  return {root, ui::Label(sign, "", ui::At(0, -42, 146, 64), 66)};
}

// BuildCost must be set before this call, because the label copies it here. Building and drop
// point end up referring to each other.
void AddDropPoint(game::Building& building, Vec3 at, game::ResoursesType resource) {
  const PriceSquare square = AddPriceSquare(building.Owner(), at, resource);
  square.root.SetName("drop point");
  square.amount.SetNumber(building.BuildCost);
  // Wider than a pad: the guide goes out a little before the square, and by then he should be paying.
  AddZone(square.root, Vec2(kPadSize));
  auto& drop_point = square.root.Add<game::SetResourses>();
  drop_point.building = building;
  drop_point.costText = square.amount;
  drop_point.AddResoursPoint = {building.AddResoursPoint};
  drop_point.Type = resource;
  building.SetResourses = drop_point;
}

// Lying 0.03 lower than asked, a mat at the same point as a price square stays beneath it. The
// coloured disc is 20 smaller than the cream one drawn before it, which leaves a rim of 10.
Object& AddMat(Object& parent, Vec3 at, const engine::Sprite& icon, Color color) {
  Object& mat = parent.AddChild("mat", at - Vec3(0, 0.03F, 0));
  Object& sign = AddGroundSign(mat);
  ui::Disc(sign, ui::At(0, 0, 150, 150), kCream);
  ui::Disc(sign, ui::At(0, 0, 130, 130), color);
  ui::Picture(sign, icon, ui::At(0, 0, 96, 96));
  return mat;
}

// The pad point is raised to hover height and the mat lowered by the same amount, so the marking
// still lies on the ground at `at`.
Object& AddLandingMat(Object& vehicle, Vec3 at) {
  const Vec3 hover = game::Player::kHoverHeight * engine::kUp;
  Object& pad = vehicle.AddChild("pad", at + hover);
  AddMat(pad, -hover, icons::Speed(), kDenim);
  game::WalkInPad::Of(vehicle).SetMat(pad, kPadZone);
  return pad;
}

// Uses the building's own mesh with a bluish, partly transparent tint. It joins HideObjects
// together with the stakes from AddPlot.
Object& AddGhost(game::Building& building, const Mesh& mesh) {
  Object& ghost = Show(building.Owner(), "ghost", mesh);
  auto& view = ghost.Require<engine::MeshView>();
  view.tint = {0.7F, 1.55F, 3.2F, 0.6F};
  view.flash = 0.3F;
  building.HideObjects.emplace_back(ghost);
  return ghost;
}

// Only the dust grows with the radius; chips and sparks keep their size.
void AddRaisingDust(Object& model, float radius) {
  effects::Add(model, effects::Dust(1.7F * radius, 22));
  effects::Add(model, effects::Chips(kWoodLight, 10), 4.5F * engine::kUp).style.speed = 12;
  effects::Add(model, effects::Sparks(kGold, 12), 5.5F * engine::kUp).style.life = 0.6F;
}

// Leaves a building with its ghost in place and its real model switched off. The spring plays on
// the body, one level below the model, so the mats, signs and crops that callers add to the model
// are not squashed with it. The lights are a child of the body and do stretch along.
Object& Erect(game::Building& building, const Look& look) {
  static const engine::SharedClip spring = Clip::Once(0.45F).Scale(
      "", {{0, {1.1F, 0.2F, 1.1F}}, {0.45F, {0.94F, 1.18F, 0.94F}}, {0.75F, {1.03F, 0.95F, 1.03F}}, {1, engine::kOne}});
  Object& thing = building.Owner();
  AddGhost(building, look.body);

  Object& model = Hidden(thing.AddChild("model"));
  Object& body = Show(model, "body", look.body);
  body.Add<engine::ClipPlayer>(spring).real_time = true;
  body.Add<game::ClearsTheView>();
  AddRaisingDust(model, 3);
  building.TurtnOnModel = model;
  building.Light = Show(body, "lights", look.lights);

  // The sign hangs on the building and not on the model, so it can be switched separately.
  // AddIconSign returns it hidden.
  Object& no_power = AddIconSign(thing, {0, 6.5F, 0}, icons::Bolt());
  ui::Picture(no_power, icons::Cross(), ui::At(34, -34, 64, 64), ui::kScarlet);
  effects::ParticleStyle short_circuit = effects::Sparks(kIce, 16);
  short_circuit.life = 0.6F;
  short_circuit.size = 1.1F;
  short_circuit.speed = 16;
  effects::Add(no_power, short_circuit);
  building.NoEnergy = no_power;
  return model;
}

// The building's pad must exist already, since the price square is laid on it. The square starts
// hidden and its label empty; the cost is stored but not written there.
void MakeRepairable(game::RepairableBuilding& building, int hp, int repair_cost) {
  const PriceSquare square =
      AddPriceSquare(building.Owner(), PadOf(building).LocalPosition(), game::ResoursesType::Board, ui::kOrange);
  building.Hp = hp;
  building.RepairCost = static_cast<float>(repair_cost);
  building.RepairPanel = Hidden(square.root);
  building.textBoard = square.amount;
}

Object& AddWreckage(Object& parent, Vec3 at) {
  Object& wreckage = Hidden(parent.AddChild("wreckage", at));
  effects::Add(wreckage, effects::Smoke(kInk.Shaded(1.8F), 2.4F));
  effects::AddFire(wreckage, 2.2F, {0, 0.5F, 0.8F});
  return wreckage;
}

Object& AddIconSign(Object& parent, Vec3 at, const engine::Sprite& icon) {
  Object& sign = AddBobbingSign(parent, "icon", at);
  ui::Disc(sign, ui::At(0, 0, 120, 120), ui::kSmoke);
  ui::Picture(sign, icon, ui::At(0, 0, 100, 100));
  return sign;
}

// A quarter turn clockwise brings what the icon has on its right to the bottom. Only the picture
// is turned, not the sign that holds it.
Object& AddArrowSign(Object& parent, Vec3 at) {
  Object& sign = AddBobbingSign(parent, "arrow", at);
  ui::Picture(sign, icons::Arrow(), ui::At(0, 0, 110, 110), ui::kYellow)
      .Owner()
      .SetLocalRotation(engine::Euler(0, 0, -90));
  return sign;
}

Object& AddAlarmSign(Object& parent, Vec3 at) {
  Object& sign = AddBobbingSign(parent, "alarm", at);
  ui::Card(sign, ui::At(0, 0, 76, 84), ui::kScarlet);
  ui::Label(sign, "!", ui::At(0, 4, 70, 70), 66);
  return sign;
}

// Degrees are per loop, so {0, 0, 360} in 3 s is 120 degrees a second. Whole turns make the loop
// seamless; other values would jump at its end.
engine::ClipPlayer& Spin(Object& object, Vec3 degrees, float seconds) {
  return object.Add<engine::ClipPlayer>(Clip::Loop(seconds).Spin("", degrees));
}

}  // namespace content
