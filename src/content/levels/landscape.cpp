#include "content/levels/landscape.h"

#include <array>

#include "content/levels/biomes.h"
#include "core/level/layers.h"
#include "engine/graphics/mesh_view.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"

namespace content {
namespace {

using engine::Random;

constexpr float kCell = 2.5F;
constexpr int kCellsInChunk = 8;
constexpr float kChunk = kCell * kCellsInChunk;

/// How far past open ground the camera can see: a long way to the north, since it looks that way.
constexpr float kSightAround = 62;
constexpr float kSightFartherNorth = 45;

constexpr float kWallHeight = 8;
constexpr float kWallThickness = 1.2F;
constexpr float kFloorMargin = 10;

/// Chance that depends on a place alone, so that neighbouring chunks agree.
Random ChanceAt(Vec3 point, std::uint64_t salt) {
  return Random(static_cast<std::uint64_t>(std::lround(point.x * 8) * 73856093 + std::lround(point.z * 8) * 19349663) +
                salt);
}

/// Rolls gently between -1 and 1, over some 20 units.
float Swell(Vec3 point) {
  return (std::sin(point.x * 0.21F + 2 * std::sin(point.z * 0.13F)) +
          std::sin(point.z * 0.24F + 2 * std::sin(point.x * 0.11F))) /
         2;
}

using Polygon = std::vector<Vec3>;

/// Cuts off the part of a small convex polygon where `distance` is negative, and returns that part.
template <class Field>
Polygon CutOut(Polygon& polygon, Field distance) {
  Polygon inside;
  if (polygon.empty()) return inside;
  Polygon outside;
  float here = distance(polygon.back());
  Vec3 from = polygon.back();
  for (const Vec3& to : polygon) {
    const float there = distance(to);
    if ((here < 0) != (there < 0)) {
      inside.push_back(engine::Lerp(from, to, here / (here - there)));
      outside.push_back(inside.back());
    }
    (there < 0 ? inside : outside).push_back(to);
    from = to;
    here = there;
  }
  polygon = std::move(outside);
  return inside;
}

/// Makes the models of one square of the landscape.
class Chunk {
 public:
  Chunk(const LandPlan& plan, const Biome& biome, Vec3 corner) : biome_(biome), corner_(corner) {
    const Vec3 center = corner + Vec3(kChunk / 2, 0, kChunk / 2);
    const float reach = 1.5F * kChunk;
    plan_ = {plan.open.Near(center, reach), plan.pools.Near(center, reach), plan.paths.Near(center, reach),
             plan.bare.Near(center, reach)};
    remote_ = plan.open.Distance(center) > kChunk && plan.paths.Distance(center) > kChunk;
  }

  Model Ground() const {
    Model model;
    if (remote_) {
      model.Polygon(
          {corner_, corner_ + Vec3(0, 0, kChunk), corner_ + Vec3(kChunk, 0, kChunk), corner_ + Vec3(kChunk, 0, 0)},
          biome_.wild_ground);
      return model;
    }
    for (int x = 0; x < kCellsInChunk; ++x) {
      for (int z = 0; z < kCellsInChunk; ++z) {
        const std::array quad{Corner(x, z), Corner(x, z + 1), Corner(x + 1, z + 1), Corner(x + 1, z)};
        const int split = (x + z) % 2;
        Paint(model, {quad[split], quad[split + 1], quad[split + 2]});
        Paint(model, {quad[split + 2], quad[(split + 3) % 4], quad[split]});
      }
    }
    Strew(model, 3.4F, 1, [this](Vec3 at, Random& chance) {
      const bool free = plan_.open.Distance(at) < 0 && plan_.paths.Distance(at) > 0.8F &&
                        plan_.pools.Distance(at) > 1.5F && plan_.bare.Distance(at) > 0;
      return free && chance.Value() < 0.42F + 0.3F * Swell(at) ? &chance.Pick(biome_.clutter) : nullptr;
    });
    return model;
  }

  Model Wilds() const {
    Model model;
    Strew(model, biome_.spacing, 2,
          [this](Vec3 at, Random& chance) { return HasRoomForTall(at) ? &chance.Pick(biome_.tall) : nullptr; });
    Strew(model, 2.9F, 3, [this](Vec3 at, Random& chance) {
      const float depth = plan_.open.Distance(at);
      const bool edge = depth > 0.9F && (depth < 3 || (!HasRoomForTall(at) && chance.Value() < 0.5F));
      return edge && plan_.bare.Distance(at) > 1 ? &chance.Pick(biome_.low) : nullptr;
    });
    return model;
  }

 private:
  /// A corner of the grid, nudged so that the facets are uneven.
  Vec3 Corner(int x, int z) const {
    const Vec3 even = corner_ + Vec3(x, 0, z) * kCell;
    const bool on_border = x % kCellsInChunk == 0 || z % kCellsInChunk == 0;
    return on_border ? even : even + engine::Flat(ChanceAt(even, 0).InsideUnitSphere()) * kCell * 0.36F;
  }

  void Paint(Model& model, Polygon rest) const {
    const Vec3 middle = (rest[0] + rest[1] + rest[2]) / 3.0F;
    const float shade = 1 + ChanceAt(middle, 0).Range(-0.018F, 0.018F);
    const auto lay = [&](const Polygon& part, Color color, bool glows = false) {
      if (part.size() < 3) return;
      Piece piece = model.Polygon(part, color.Shaded(shade));
      if (glows) piece.Glow();
    };
    const auto pool = [this](float margin) {
      return [this, margin](Vec3 at) { return plan_.pools.Distance(at) - margin; };
    };
    const auto path = [this](float margin) {
      return [this, margin](Vec3 at) { return plan_.paths.Distance(at) + 0.35F * Swell(at * 2.0F) - margin; };
    };
    lay(CutOut(rest, pool(-1.2F)), biome_.pool, biome_.pool_glows);
    lay(CutOut(rest, pool(0)), engine::Lerp(biome_.pool, engine::kWhite, 0.3F), biome_.pool_glows);
    lay(CutOut(rest, pool(1)), biome_.path);
    lay(CutOut(rest, path(0)), biome_.path);
    lay(CutOut(rest, path(0.45F)), engine::Lerp(biome_.path, biome_.ground_patch, 0.5F));
    const Color open = engine::Lerp(biome_.ground, biome_.ground_patch, 0.45F + 0.8F * Swell(middle));
    lay(rest, engine::Lerp(open, biome_.wild_ground, (plan_.open.Distance(middle) + 3) / 6));
  }

  /// Anything tall just south of open ground would hide whoever stands there.
  bool HasRoomForTall(Vec3 at) const {
    const float girth = biome_.spacing * 0.55F;
    return plan_.open.Distance(at) > girth && plan_.open.Distance(at + At(0, 4.5F)) > girth &&
           plan_.bare.Distance(at) > girth;
  }

  /// Visits the points of an uneven grid and puts up whatever model `choose` gives for each.
  template <class Choice>
  void Strew(Model& model, float spacing, std::uint64_t salt, Choice choose) const {
    const int count = static_cast<int>(std::lround(kChunk / spacing));
    const float step = kChunk / static_cast<float>(count);
    for (int x = 0; x < count; ++x) {
      for (int z = 0; z < count; ++z) {
        const Vec3 even = corner_ + Vec3(static_cast<float>(x) + 0.5F, 0, static_cast<float>(z) + 0.5F) * step;
        Random chance = ChanceAt(even, salt);
        const Vec3 at = even + engine::Flat(chance.InsideUnitSphere()) * step * 0.5F;
        const Model* chosen = choose(at, chance);
        if (!chosen) continue;
        const float girth = chance.Range(0.85F, 1.2F);
        const float height = girth * chance.Range(0.85F, 1.15F);
        model.Add(*chosen, at).Scale({girth, height, girth}).Turn({0, chance.Range(0.0F, 360.0F), 0});
      }
    }
  }

  const Biome& biome_;
  Vec3 corner_;
  LandPlan plan_;
  bool remote_;
};

/// Drops the faces that look down, which neither the camera nor the sun can see.
Mesh SeenFromAbove(const Model& model) {
  std::vector<engine::Face> faces = model.Faces();
  std::erase_if(faces, [](const engine::Face& face) { return face.Normal().y < -0.8F; });
  return Mesh(std::move(faces));
}

template <class Visit>
void ForEachSquare(engine::Rect area, float size, Visit visit) {
  const glm::ivec2 first = glm::floor(area.min / size);
  const glm::ivec2 end = glm::ceil(area.max / size);
  for (int x = first.x; x < end.x; ++x) {
    for (int z = first.y; z < end.y; ++z) visit(Vec3(x, 0, z) * size);
  }
}

}  // namespace

Landscape::Landscape(const LandPlan& plan, const Biome& biome) : bounds_(plan.open.Bounds()) {
  const float sight = kSightAround + kSightFartherNorth;
  ForEachSquare({bounds_.min - sight, bounds_.max + sight}, kChunk, [&](Vec3 corner) {
    const Vec3 center = corner + Vec3(kChunk / 2, 0, kChunk / 2);
    const float distance = std::min(plan.open.Distance(center), plan.open.Distance(center - At(0, kSightFartherNorth)));
    if (distance > kSightAround) return;
    const Chunk chunk(plan, biome, corner);
    ground_.push_back(SeenFromAbove(chunk.Ground()));
    if (const Mesh wilds = SeenFromAbove(chunk.Wilds())) wilds_.push_back(wilds);
  });
  TraceWalls(plan);
}

void Landscape::TraceWalls(const LandPlan& plan) {
  // The walls' faces lie on the outline, and their thickness outside it.
  const auto distance = [&](Vec3 at) {
    return std::max(plan.open.Distance(at), -plan.pools.Distance(at)) - kWallThickness / 2;
  };
  constexpr float kStride = 3;
  ForEachSquare({bounds_.min - kStride, bounds_.max + kStride}, kStride, [&](Vec3 corner) {
    if (std::abs(distance(corner)) > 2 * kStride) return;
    const std::array square{corner, corner + Vec3(0, 0, kStride), corner + Vec3(kStride, 0, kStride),
                            corner + Vec3(kStride, 0, 0)};
    std::vector<Vec3> crossings;
    for (std::size_t i = 0; i < square.size(); ++i) {
      const Vec3 next = square[(i + 1) % square.size()];
      const float here = distance(square[i]);
      const float there = distance(next);
      if ((here < 0) != (there < 0)) crossings.push_back(engine::Lerp(square[i], next, here / (here - there)));
    }
    for (std::size_t i = 1; i < crossings.size(); i += 2) walls_.push_back({crossings[i - 1], crossings[i]});
  });
}

void Landscape::AddTo(Object& parent) const {
  Object& land = parent.AddChild("landscape");
  for (const Mesh& mesh : ground_) land.Add<engine::MeshView>(mesh).casts_shadow = false;
  for (const Mesh& mesh : wilds_) land.Add<engine::MeshView>(mesh);

  Object& floor = land.AddChild("floor", {bounds_.Center().x, -1, bounds_.Center().y});
  floor.SetLayer(game::layers::kGround);
  const Vec2 size = bounds_.Size() + 2 * kFloorMargin;
  floor.Add<engine::BoxCollider>(Vec3(size.x, 2, size.y));

  for (const Wall& wall : walls_) {
    Object& object = land.AddChild("edge", (wall.from + wall.to) / 2.0F);
    object.SetLocalRotation(engine::LookRotation(wall.to - wall.from));
    const float length = engine::Distance(wall.from, wall.to) + 0.1F;
    object.Add<engine::BoxCollider>(Vec3(kWallThickness, kWallHeight, length), Vec3(0, kWallHeight / 2, 0));
  }
}

}  // namespace content
