/*
 * Closes off ground with barricades made of loose fragments, and makes the smoking pit.
 * AddBarricade puts a plain object under the parent and the gate beneath that, so that explosions
 * and fog can be siblings of the gate and need not vanish with it. Each fragment gets a body of
 * its own, which the gate reaches through its pieces. Veil relies on this nesting, since it climbs
 * from the gate to the ground and on to the parent, so it has to come after AddBarricade.
 */
#include "content/templates/base/gates.h"

#include <fmt/core.h>
#include <algorithm>
#include <vector>

#include "base/gates/gate.h"
#include "base/gates/gate_pieces.h"
#include "content/art/architecture.h"
#include "content/art/effects.h"
#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/templates/base/fittings.h"
#include "content/templates/base/fog.h"
#include "content/templates/base/site.h"
#include "core/level/layers.h"
#include "core/save/resourses_type.h"
#include "engine/animation/particles.h"
#include "engine/math/geometry.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace content {
namespace {

using namespace palette;
using namespace architecture;

constexpr float kPieceWidth = 2.8F;
constexpr float kGatePadDistance = 4.5F;

struct Fragment {
  Mesh mesh;
  Vec3 at;  // Of its middle, in its piece.
};

/// The kinds of piece that a barricade repeats along its width.
using Barricade = std::vector<std::vector<Fragment>>;

Mesh Boulder(float radius, Color color) {
  Model model;
  model.Ball({}, radius, color).Scale({1, 0.85F, 0.95F}).Roughen(radius * 0.18F).Mottle(0.08F);
  return model.Build();
}

// Crates, barrels and posts are modelled standing on y = 0, but a fragment has its collider around
// its origin, so the model is lowered by half its height before it is turned. Roadblock puts its
// crate of 2.1 at y = 1.05, which sets it on the ground again.
Mesh Centred(const Model& standing, float height, Vec3 degrees = engine::kZero) {
  Model model;
  model.Add(standing, {0, -height / 2, 0});
  model.All().Turn(degrees);
  return model.Build();
}

Mesh WarningBoard(float tilt) {
  Model model;
  model.Box({}, {3.2F, 0.75F, 0.2F}, kCream);
  // The stripes are at z = 0.12, just clear of the board's face at 0.2 / 2 = 0.1, so that the two
  // do not flicker. They start at x = -1.5, -0.45 and 0.6.
  model.Polygon({{-1.5F, -0.37F, 0.12F}, {-1.05F, -0.37F, 0.12F}, {-0.7F, 0.37F, 0.12F}, {-1.15F, 0.37F, 0.12F}}, kRed)
      .Repeat(3, {1.05F, 0, 0});
  model.All().Turn({-20, 0, tilt});
  return model.Build();
}

const Barricade& Roadblock() {
  static const Barricade pieces{{{Boulder(1.7F, kStone), {0, 1.1F, -0.2F}},
                                 {Boulder(1.05F, kStone.Shaded(1.1F)), {0.4F, 2.8F, -0.3F}},
                                 {WarningBoard(12), {0, 1.5F, 1.5F}}},
                                {{Centred(Crate(2.1F, kWood), 2.1F, {0, 12, 0}), {-0.1F, 1.05F, -0.3F}},
                                 {Centred(Crate(1.5F, kWoodLight), 1.5F, {0, -20, 0}), {0.2F, 2.8F, -0.3F}},
                                 {Centred(Barrel(kRed), 1.25F), {-0.6F, 0.62F, 1.2F}},
                                 {Boulder(0.7F, kStone), {0.9F, 0.4F, 1.1F}}}};
  return pieces;
}

const Barricade& Bulkhead() {
  static const Barricade pieces = [] {
    Model plate;
    plate.Block({}, {kPieceWidth - 0.3F, 2, 0.5F}, kSteel.Shaded(0.85F)).Mottle();
    plate.Box({1, 0.3F, 0.25F}, Vec3(0.22F), kGold).Repeat(2, {0, 1.4F, 0}).MirrorX();
    Model post;
    post.Block({}, {0.7F, 4.8F, 1}, kWood);
    post.Block({0, 4.3F, 0}, {kPieceWidth, 0.7F, 1.2F}, kWoodDark);
    const std::vector<Fragment> wall{
        {Centred(plate, 2), {0, 1, 0}}, {Centred(plate, 2), {0, 3.1F, 0}}, {Centred(post, 5), {0, 2.5F, -0.2F}}};
    Barricade kinds{wall, wall};
    kinds[0].push_back({WarningBoard(-14), {0, 2, 0.7F}});
    kinds[1].push_back({Boulder(0.9F, kRock), {0.4F, 0.5F, 0.9F}});
    return kinds;
  }();
  return pieces;
}

game::FireFancePart& AddPiece(Object& gate, float x, const std::vector<Fragment>& fragments) {
  auto& piece = gate.AddChild("piece", {x, 0, 0}).Add<game::FireFancePart>();
  for (const Fragment& fragment : fragments) {
    Object& object = Show(piece.Owner(), "fragment", fragment.mesh, fragment.at);
    object.SetLayer(game::layers::kToken);
    object.Add<engine::SphereCollider>(0.4F);
    auto& body = object.Add<engine::Body>(engine::BodyTraits{.mass = 0.45F});
    // A dynamic body would fall out of the stack as soon as physics ran.
    body.SetKinematic(true);
    piece.parts.emplace_back(body);
  }

  // Beside the gate, so that the smoke outlasts it.
  Object& around = *gate.Parent();
  // The site moves and turns the gate, so the piece's position goes through world space into the
  // frame of the ground, where the explosion hangs.
  piece.explosion = effects::AddExplosion(around, 3.2F, around.ToLocal(piece.Position()) + 1.5F * engine::kUp);
  return piece;
}

template <class T>
T& AddBarricade(Object& parent, const Site& site, float width, const Barricade& kinds) {
  auto& gate = AddBuilding<T>(parent.AddChild("closed ground"), fmt::format("gate_{}", site.index), site);
  Object& thing = gate.Owner();
  AddSolid(thing, {width, 4, 3});
  AddDropPoint(gate, AddPad(thing, kGatePadDistance).LocalPosition(), game::ResoursesType::Lighter);

  // Rounding up keeps gaps from opening between pieces: a width of 10 gives 10 / 2.8 = 3.57, so 4
  // pieces stand 2.5 apart, at x = -3.75, -1.25, 1.25 and 3.75. The kinds take turns along the
  // row.
  const int count = std::max(1, static_cast<int>(std::ceil(width / kPieceWidth)));
  for (int i = 0; i < count; ++i) {
    const float x = width * ((static_cast<float>(i) + 0.5F) / static_cast<float>(count) - 0.5F);
    gate.fireFanceParts.emplace_back(AddPiece(thing, x, kinds[i % kinds.size()]));
  }
  return gate;
}

void Veil(game::Gate& gate, engine::Rect area, Color shade, Color light) {
  Object& ground = *gate.Owner().Parent();
  if (area.Size().x > 0 && area.Size().y > 0) gate.fogOfWar = AddFog(ground, *ground.Parent(), area, shade, light);
}

Model Crater() {
  Model model;
  model.Cylinder({}, 5.4F, 0.12F, kSoil.Shaded(0.6F), 10);
  model.Cylinder({}, 3.6F, 0.16F, kInk, 9);
  // Ten lumps on a circle of radius 5 are about 3.14 apart and 2 * 1.25 * 1.4 = 3.5 wide, so the
  // rim closes without gaps.
  model.Ball({0, 0.2F, 5}, 1.25F, kSoil).Scale({1.4F, 0.8F, 0.9F}).Around(10).Roughen(0.3F).Mottle(0.1F);
  model.Cone({0, 0, 3.8F}, 0.6F, 1.8F, kRock, 4).Turn({-25, 0, 0}).Around(5);
  model.Cone({0, 0.1F, 1.6F}, 0.7F, 0.3F, kEmber, 5).Around(3).Glow();
  return model;
}

}  // namespace

game::FireFance& AddGate(Object& parent, const Site& site, float width, engine::Rect fog) {
  auto& gate = AddBarricade<game::FireFance>(parent, site, width, Roadblock());
  Veil(gate, fog, Color::Hex(0xa5b0e0), Color::Hex(0xe8eeff));
  return gate;
}

game::UndergroundDoor& AddMineDoor(Object& parent, const Site& site, float width, engine::Rect fog) {
  auto& door = AddBarricade<game::UndergroundDoor>(parent, site, width, Bulkhead());
  Veil(door, fog, Color::Hex(0x171327), Color::Hex(0x3d3560));
  return door;
}

game::Pit& AddPit(Object& parent, Vec3 position) {
  static const Mesh crater = Crater().Build();
  Object& thing = Show(parent, "pit", crater, position);
  // The ends of a capsule are round, so it is far taller than the rim in order to be met by its
  // upright side.
  thing.Add<engine::CapsuleCollider>(5.6F, 16.0F);
  effects::Add(thing, effects::Smoke(kRock, 1.8F));
  auto& pit = thing.Add<game::Pit>();
  for (const Vec3& at : {Vec3{-2, 1, -2}, Vec3{2, 1, 1}, Vec3{-1, 1, 2.5F}}) {
    engine::Particles& blast = effects::Add(thing, effects::Chips(kSoil, 16), at);
    // The explosion is active but hangs below a hidden owner, so it stays still until that owner
    // is switched on. One switch thus sets off both the chips and the explosion.
    effects::AddExplosion(Hidden(blast.Owner()), 3.5F).SetActive(true);
    pit.particleSystems.emplace_back(blast);
  }
  return pit;
}

}  // namespace content
