/*
 * Turns a finished plan into ground, wilds, a floor and wall pieces, and hangs them under a
 * level's root. The constructor does the slow work: it cuts the plan's extent into squares, builds
 * meshes for those near open or bare ground, and fills the rest with shifted thickets that share
 * their meshes. TraceEdge follows the edge of the walk, and the scenery calls it too, to hold its
 * props against the same walls. AddTo reads what is stored and changes none of it, so one
 * Landscape can furnish a level more than once.
 */
#include "content/levels/landscape.h"

#include <array>
#include <map>
#include <tuple>

#include "content/levels/land_chunk.h"
#include "core/level/layers.h"
#include "engine/graphics/mesh_view.h"
#include "engine/physics/collider.h"

namespace content {
namespace {

constexpr float kChunk = LandChunk::kSize;
constexpr int kThicketVariants = 4;

/// How far into the wilds the plan has a say.
constexpr float kEdgeDepth = 6;

/// From open ground to where the wilds have fewer faces. The camera looks north, and so sees farther that way.
constexpr float kCloseBy = 28;
constexpr float kFartherNorth = 16;

constexpr float kWallHeight = 8;
constexpr float kFloorMargin = 10;

bool Touches(const Outline& outline, Vec3 corner, float margin) {
  constexpr int kSteps = 4;
  // No sample lies further than about 0.71 of kChunk from the middle, so a part trimmed off here
  // could not have come within the margin of one.
  const Outline near = outline.Near(corner + Vec3(kChunk / 2, 0, kChunk / 2), kChunk + margin);
  for (int x = 0; x <= kSteps; ++x) {
    for (int z = 0; z <= kSteps; ++z) {
      if (near.Distance(corner + Vec3(x, 0, z) * (kChunk / kSteps)) < margin) return true;
    }
  }
  return false;
}

template <class Visit>
void ForEachSquare(engine::Rect area, float size, Visit visit) {
  // Squares lie on multiples of the size, so the area is rounded outwards: with a size of 3, -7 to
  // 7 becomes -9 to 9. The rectangle's y is the world's z.
  const glm::ivec2 first = glm::floor(area.min / size);
  const glm::ivec2 end = glm::ceil(area.max / size);
  for (int x = first.x; x < end.x; ++x) {
    for (int z = first.y; z < end.y; ++z) visit(Vec3(x, 0, z) * size);
  }
}

}  // namespace

Landscape::Landscape(const LandPlan& plan) : bounds_(plan.open.Bounds()) {
  std::map<std::tuple<const Biome*, bool, int>, Thicket> first_made;
  engine::Random chance;
  ForEachSquare(plan.extent, kChunk, [&](Vec3 corner) {
    const Vec3 center = corner + Vec3(kChunk / 2, 0, kChunk / 2);
    const float distance = plan.open.Distance(center);
    if (Touches(plan.open, corner, kEdgeDepth) || Touches(plan.bare, corner, kEdgeDepth / 2)) {
      LandChunk chunk(plan, corner);
      ground_.push_back(chunk.Ground());
      if (const Mesh wilds = chunk.Wilds()) wilds_.push_back(wilds);
      return;
    }
    const Biome& biome = plan.BiomeAt(center);
    // The second distance is taken 16 to the south. A square 40 north of open ground thus counts
    // as 24 away and keeps its full growth, while one 40 to the south stays at 40 and is distant.
    const bool distant = std::min(distance, plan.open.Distance(center - At(0, kFartherNorth))) > kCloseBy;
    Thicket& first = first_made[{&biome, distant, chance.Range(0, kThicketVariants)}];
    if (!first.mesh)
      first = {LandChunk({.regions = {{0, &biome}}}, corner).Thicket(distant ? biome.distant : biome.tall), corner};
    // A thicket's mesh is built in place at the first square that needs it, so later squares are
    // offset from that corner, not from the origin.
    thickets_.push_back({first.mesh, corner - first.offset});
  });
  walls_ = TraceEdge(plan);
}

std::vector<EdgeWall> TraceEdge(const LandPlan& plan) {
  std::vector<EdgeWall> walls;
  const engine::Rect bounds = plan.open.Bounds();
  // The walls' faces lie on the outline, and their thickness outside it.
  const auto distance = [&](Vec3 at) { return plan.BeyondTheWalk(at) - EdgeWall::kThickness / 2; };
  constexpr float kStride = 3;
  ForEachSquare({bounds.min - kStride, bounds.max + kStride}, kStride, [&](Vec3 corner) {
    // A square's furthest point is 4.3 from its corner, so an edge more than 6 away cannot cross
    // it.
    if (std::abs(distance(corner)) > 2 * kStride) return;
    const std::array square{corner, corner + Vec3(0, 0, kStride), corner + Vec3(kStride, 0, kStride),
                            corner + Vec3(kStride, 0, 0)};
    std::vector<Vec3> crossings;
    for (std::size_t i = 0; i < square.size(); ++i) {
      const Vec3 next = square[(i + 1) % square.size()];
      const float here = distance(square[i]);
      const float there = distance(next);
      // Zero counts as outside, so the two distances differ and the division holds. With -1 here
      // and 2 there, the crossing lies a third of the way along.
      if ((here < 0) != (there < 0)) crossings.push_back(engine::Lerp(square[i], next, here / (here - there)));
    }
    // Round a closed square the sign changes an even number of times, so crossings pair up: two
    // for a plain edge, four when opposite corners lie inside.
    for (std::size_t i = 1; i < crossings.size(); i += 2) walls.push_back({crossings[i - 1], crossings[i]});
  });
  return walls;
}

float EdgeWall::DistanceTo(Vec3 point) const {
  const Vec3 run = engine::Flat(to - from);
  const float length = engine::Length(run);
  const Vec3 along = run / length;
  const Vec3 across = glm::cross(along, engine::kUp);
  const Vec3 local = engine::Flat(point - (from + to) / 2.0F);
  // Measured in the wall's own axes, and negative within its body, which counts as 0. For a wall 3
  // long, a point 2 to the side of its middle is 2 - 0.6 = 1.4 away.
  const Vec2 beyond{std::abs(glm::dot(local, across)) - kThickness / 2,
                    std::abs(glm::dot(local, along)) - (length + kOverlap) / 2};
  return glm::length(glm::max(beyond, Vec2(0)));
}

void Landscape::AddTo(Object& parent) const {
  Object& land = parent.AddChild("landscape");
  for (const Mesh& mesh : ground_) land.Add<engine::MeshView>(mesh).casts_shadow = false;
  for (const Mesh& mesh : wilds_) land.Add<engine::MeshView>(mesh);
  for (const Thicket& thicket : thickets_) Show(land, "thicket", thicket.mesh, thicket.offset);

  // The box is 2 high and centred at -1, so its top lies at height 0.
  Object& floor = land.AddChild("floor", {bounds_.Center().x, -1, bounds_.Center().y});
  floor.SetLayer(game::layers::kGround);
  const Vec2 size = bounds_.Size() + 2 * kFloorMargin;
  floor.Add<engine::BoxCollider>(Vec3(size.x, 2, size.y));

  for (const EdgeWall& wall : walls_) {
    Object& object = land.AddChild("edge", (wall.from + wall.to) / 2.0F);
    // The collider's length is along z, which this rotation turns along the wall.
    object.SetLocalRotation(engine::LookRotation(wall.to - wall.from));
    const float length = engine::Distance(wall.from, wall.to) + EdgeWall::kOverlap;
    object.Add<engine::BoxCollider>(Vec3(EdgeWall::kThickness, kWallHeight, length), Vec3(0, kWallHeight / 2, 0));
  }
}

}  // namespace content
