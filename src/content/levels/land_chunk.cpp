/*
 * Turns the part of a plan around one square into meshes. Ground, Wilds and Thicket each add
 * coloured triangles to a shared face list, which Finish makes into a mesh and empties for the
 * next call. Ground cuts every facet along the patches from the topmost down, so that no two
 * layers overlap, and then strews growth over them. Every random draw is seeded from a position
 * and a salt, which makes the result independent of the order in which squares are built.
 */
#include "content/levels/land_chunk.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace content {
namespace {

using engine::Random;

constexpr int kCells = 10;
constexpr float kCell = LandChunk::kSize / kCells;
// A cell is 2 wide and a corner moves by at most 0.44 on each axis, so neighbouring corners stay
// at least 1.12 apart along the grid.
constexpr float kNudge = 0.22F * kCell;

/// About how far the corners of a facet lie from each other at most.
constexpr float kFacetReach = 1.8F * kCell;

/// This far into the wilds the ground has taken on their colour. One plain floor does for all that lies beyond.
constexpr float kWildDepth = 3;
constexpr float kFloorDepth = 0.03F;

constexpr std::size_t kUsualFaces = 2000;

// Rounds to eighths of a unit, so that small float differences between two squares still give the
// same seed: 20.01 and 20 both become 160. The salt keeps different uses of one place from drawing
// the same numbers.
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

/// Roughly how far a point lies outside the biome's drifts.
float DriftDistance(Vec3 point) { return 4 * (0.27F - Swell(point * 1.5F)); }

float PatchDistance(const LandPlan::Patch& patch, Vec3 point) {
  const float distance = patch.outline.Distance(point);
  // The wobble bends only the surroundings of the edge. With a wobble of 0.5 and a swell of -1,
  // the edge moves out by half a unit.
  const bool at_edge = std::abs(distance) < kFacetReach && patch.terrain->wobble > 0;
  return at_edge ? distance + patch.terrain->wobble * Swell(point * 2.3F) : distance;
}

/// How far a model reaches from its origin, about.
float Girth(const Model& model) {
  float reach = 0;
  for (const engine::Face& face : model.Faces()) reach = std::max({reach, std::abs(face.a.x), std::abs(face.a.z)});
  return reach;
}

/// Cuts off the part of a small convex polygon where `distance` is below `level`, and returns that part.
template <class Field>
std::vector<Vec3> CutOut(std::vector<Vec3>& polygon, Field distance, float level) {
  std::vector<Vec3> inside;
  const auto corners_inside = std::ranges::count_if(polygon, [&](Vec3 corner) { return distance(corner) < level; });
  // Also catches an empty polygon, which must not reach the call to back() below.
  if (corners_inside == 0) return inside;
  if (corners_inside == std::ssize(polygon)) return std::exchange(polygon, {});

  std::vector<Vec3> outside;
  Vec3 from = polygon.back();
  float here = distance(from) - level;
  for (const Vec3& to : polygon) {
    const float there = distance(to) - level;
    if ((here < 0) != (there < 0)) {
      // The crossing point goes to both parts, so they meet without a gap. From -1 to 3 it lies a
      // quarter of the way along. Corners keep their order, and with it the winding that Fill
      // relies on.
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

}  // namespace

LandChunk::LandChunk(const LandPlan& plan, Vec3 corner)
    : corner_(corner), plan_(plan.Near(corner + Vec3(kSize / 2, 0, kSize / 2), 1.15F * kSize)) {
  faces_.reserve(kUsualFaces);
}

template <class Visit>
void LandChunk::ForEachSpot(float spacing, float nudge, std::uint64_t salt, Visit visit) const {
  // Fits a whole number of steps to the square: a spacing of 2.9 gives 7 steps of about 2.86. As
  // long as the nudge is below 0.5, each spot stays in its own cell and so inside the square.
  const int count = static_cast<int>(std::lround(kSize / spacing));
  const float step = kSize / static_cast<float>(count);
  for (int x = 0; x < count; ++x) {
    for (int z = 0; z < count; ++z) {
      const Vec3 even = corner_ + Vec3(static_cast<float>(x) + 0.5F, 0, static_cast<float>(z) + 0.5F) * step;
      Random chance = ChanceAt(even, salt);
      // Braces fix the order of the two draws, which plain function arguments would not. The
      // visitor goes on drawing from the same generator.
      const Vec3 offset{chance.Range(-nudge, nudge), 0, chance.Range(-nudge, nudge)};
      visit(even + offset * step, chance);
    }
  }
}

template <class Field>
void LandChunk::PaintTerrain(Polygon& rest, const Terrain& terrain, float shade, Field distance) {
  // One corner is enough to rule out the whole facet, because the others lie within about a
  // facet's reach of it.
  if (rest.empty() || distance(rest.front()) > kFacetReach + terrain.rim_width) return;
  if (terrain.tier == Terrain::Tier::kPool) {
    // Deepest band first, as each cut removes its part from the rest. The other way round, the cut
    // at 0 would take the whole pool in one colour.
    Fill(CutOut(rest, distance, -1.6F), terrain.color.Shaded(0.9F * shade), terrain.glows);
    Fill(CutOut(rest, distance, -0.35F), terrain.color.Shaded(shade), terrain.glows);
    Fill(CutOut(rest, distance, 0), terrain.color.Shaded(1.7F), terrain.glows);
  }
  Fill(CutOut(rest, distance, 0), terrain.color.Shaded(shade), terrain.glows);
  Fill(CutOut(rest, distance, terrain.rim_width), terrain.rim.Shaded(shade));
}

template <class Field>
void LandChunk::Grow(const Terrain& terrain, const Patch* patch, Field distance) {
  // Steps of ten leave room for one salt per growth, and starting above 10 keeps clear of the
  // small salts used elsewhere. The lowest tier, if it is 0, uses 11 to 13.
  std::uint64_t salt = 10 * (static_cast<std::uint64_t>(terrain.tier) + 1);
  const auto strew = [&](const Growth& growth, float from, float to, bool flat) {
    if (growth.models.empty()) return;
    ForEachSpot(growth.spacing, growth.in_rows ? 0 : 0.35F, ++salt, [&](Vec3 at, Random& chance) {
      if (chance.Value() > growth.share) return;
      const float depth = distance(at);
      // Flat growth may lie on bare ground, the rest may not. A spot under a higher patch is left
      // to that patch.
      if (depth < from || depth > to || !IsUncovered(at, patch) || (!flat && plan_.bare.Distance(at) < 0)) return;
      // Rows are neither nudged, turned nor scaled, so that they line up.
      if (growth.in_rows) return Stamp(chance.Pick(growth.models), at);
      Scatter(chance.Pick(growth.models), at, chance);
    });
  };
  const float anywhere = -std::numeric_limits<float>::infinity();
  strew(terrain.litter, anywhere, -0.5F, true);
  strew(terrain.cover, anywhere, terrain.tier == Terrain::Tier::kPool ? -1 : -0.45F, false);
  strew(terrain.fringe, 0.1F, terrain.rim_width + 0.5F, false);
}

Mesh LandChunk::Ground() {
  for (int x = 0; x < kCells; ++x) {
    for (int z = 0; z < kCells; ++z) {
      const std::array quad{Corner(x, z), Corner(x, z + 1), Corner(x + 1, z + 1), Corner(x + 1, z)};
      // Alternates the diagonal from cell to cell like a chessboard, so the facets don't all run
      // the same way.
      const int split = (x + z) % 2;
      PaintFacet({quad[split], quad[split + 1], quad[split + 2]});
      PaintFacet({quad[split + 2], quad[(split + 3) % 4], quad[split]});
    }
  }
  for (const Patch& patch : plan_.patches)
    Grow(*patch.terrain, &patch, [&](Vec3 at) { return PatchDistance(patch, at); });
  if (!plan_.open.IsEmpty()) StrewClutter();
  // Comes before the floor, which is just two large triangles: lit by their centres, they would
  // change colour as a whole.
  Illuminate();
  if (needs_floor_) LayFloor();
  return Finish();
}

Mesh LandChunk::Wilds() {
  ForEachSpot(plan_.BiomeAt(corner_).spacing, 0.35F, 2, [this](Vec3 at, Random& chance) {
    // Where a cliff has no room, a tree may.
    for (int attempt = 0; attempt < 3; ++attempt) {
      const Model& model = chance.Pick(plan_.BiomeAt(at).tall);
      if (HasRoomForTall(at, Girth(model))) return Scatter(model, at, chance);
    }
  });
  // The first tall model stands for all of them when looking for gaps.
  const float widest = Girth(plan_.BiomeAt(corner_).tall.front());
  ForEachSpot(2.9F, 0.35F, 3, [&](Vec3 at, Random& chance) {
    const float depth = plan_.open.Distance(at);
    // The strip from 0.9 to 3 units outside the open is always planted. Farther out, low growth
    // fills 60 percent of the spots that have no room for something tall.
    const bool edge = depth > 0.9F && (depth < 3 || (!HasRoomForTall(at, widest) && chance.Value() < 0.6F));
    if (edge && plan_.bare.Distance(at) > 1) Scatter(chance.Pick(plan_.BiomeAt(at).low), at, chance);
  });
  Illuminate();
  return Finish();
}

Mesh LandChunk::Thicket(const std::vector<Model>& models) {
  LayFloor();
  ForEachSpot(plan_.BiomeAt(corner_).spacing, 0.35F, 2,
              [&](Vec3 at, Random& chance) { Scatter(chance.Pick(models), at, chance); });
  return Finish();
}

// Nudged, so that the facets are uneven.
Vec3 LandChunk::Corner(int x, int z) const {
  const Vec3 even = corner_ + Vec3(x, 0, z) * kCell;
  // Corners on the border stay put, so neighbouring squares share a straight edge without cracks.
  const bool on_border = x % kCells == 0 || z % kCells == 0;
  if (on_border) return even;
  Random chance = ChanceAt(even, 0);
  return even + Vec3{chance.Range(-kNudge, kNudge), 0, chance.Range(-kNudge, kNudge)};
}

void LandChunk::LayFloor() {
  Polygon floor{Corner(0, 0), Corner(0, kCells), Corner(kCells, kCells), Corner(kCells, 0)};
  for (Vec3& corner : floor) corner.y = -kFloorDepth;
  Fill(floor, plan_.BiomeAt(corner_).wild_ground);
}

void LandChunk::PaintFacet(Polygon rest) {
  const Vec3 middle = (rest[0] + rest[1] + rest[2]) / 3.0F;
  const float shade = 1 + ChanceAt(middle, 0).Range(-0.022F, 0.022F);
  for (const Patch& patch : plan_.patches) {
    // Whatever a patch covers is gone from the facet before the next one down is painted.
    PaintTerrain(rest, *patch.terrain, shade, [&](Vec3 at) { return PatchDistance(patch, at); });
  }
  const float depth = plan_.open.Distance(middle);
  // Has to precede the depth test, so that a fully covered facet doesn't ask for a floor.
  if (rest.empty()) return;
  if (depth > kWildDepth + kCell) {
    needs_floor_ = true;
    return;
  }

  const Biome& biome = plan_.BiomeAt(middle);
  if (depth < kFacetReach) {
    // The larger of two distances is negative only where both are, which keeps drifts within the
    // open.
    PaintTerrain(rest, biome.drifts, shade,
                 [&](Vec3 at) { return std::max(DriftDistance(at), plan_.open.Distance(at)); });
  }
  const Color open = engine::Lerp(biome.ground, biome.ground_patch, 0.45F + 0.8F * Swell(middle));
  // The wild colour blends in across the border: none at 3 units inside the open, half at its
  // edge, all at 3 units outside.
  Fill(rest, engine::Lerp(open, biome.wild_ground, (depth / kWildDepth + 1) / 2).Shaded(shade));
}

void LandChunk::Fill(const Polygon& polygon, Color color, bool glows) {
  // A fan from the first corner, which is right for convex polygons only. With fewer than three
  // corners nothing is drawn, so an empty cut needs no check.
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    const engine::Face face{polygon[0], polygon[i - 1], polygon[i], color, glows};
    // Drops the slivers that cuts leave, and anything wound to face down.
    if (glm::cross(face.b - face.a, face.c - face.a).y > 1e-6F) faces_.push_back(face);
  }
}

void LandChunk::StrewClutter() {
  const Biome* grown = nullptr;
  // Biomes change along x alone, so the square's two ends tell which ones to grow. If both ends
  // agree, the second is skipped.
  for (const Vec3& end : {corner_, corner_ + Vec3(kSize, 0, 0)}) {
    const Biome* biome = &plan_.BiomeAt(end);
    if (std::exchange(grown, biome) == biome) continue;
    Grow(biome->drifts, nullptr, [&](Vec3 at) {
      // In another biome the distance is a whole square's width, to put the spot out of reach of
      // this one's drifts.
      return &plan_.BiomeAt(at) == biome ? std::max(DriftDistance(at), plan_.open.Distance(at)) : kSize;
    });
  }

  const auto is_free = [this](Vec3 at) {
    return plan_.open.Distance(at) < 0 && DriftDistance(at) > 0.3F && IsUncovered(at, nullptr) &&
           plan_.bare.Distance(at) > 0;
  };
  ForEachSpot(2.2F, 0.4F, 1, [&](Vec3 at, Random& chance) {
    if (chance.Value() < 0.55F && is_free(at)) Scatter(chance.Pick(plan_.BiomeAt(at).clutter), at, chance);
  });
  ForEachSpot(5, 0.35F, 4, [&](Vec3 middle, Random& chance) {
    const Model& model = chance.Pick(plan_.BiomeAt(middle).clumps);
    for (int left = chance.Range(0, 6); left > 0; --left) {
      // Turning by the golden angle while moving outwards spreads a clump in a spiral: the first
      // lies 0.5 from the middle, the second 0.8.
      const Vec3 at = middle + engine::Euler(0, 137.5F * static_cast<float>(left), 0) * engine::kForward *
                                   (0.3F * static_cast<float>(left) + 0.2F);
      if (is_free(at)) Scatter(model, at, chance);
    }
  });
}

bool LandChunk::IsUncovered(Vec3 at, const Patch* under) const {
  for (const Patch& patch : plan_.patches) {
    // Patches are sorted topmost first, so all from here on lie below. The comparison is by
    // address, so `under` must point into this plan's own list.
    if (&patch == under) break;
    if (PatchDistance(patch, at) < patch.terrain->rim_width + 0.4F) return false;
  }
  return true;
}

// Anything tall south of open ground would hide whoever stands there, and fill the lower part of the view while he
// walks along its edge: the camera sees a butte's top about as far north as its own width.
bool LandChunk::HasRoomForTall(Vec3 at, float girth) const {
  constexpr float kHiddenNorth = 9;
  return plan_.open.Distance(at) > girth && plan_.open.Distance(at + At(0, kHiddenNorth / 2)) > girth &&
         plan_.open.Distance(at + At(0, kHiddenNorth)) > girth && plan_.bare.Distance(at) > girth &&
         plan_.bare.Distance(at + At(0, 3)) > girth;
}

void LandChunk::Stamp(const Model& model, Vec3 at, float yaw, Vec2 scale) {
  const float sine = scale.x * std::sin(yaw);
  const float cosine = scale.x * std::cos(yaw);
  const auto place = [&](Vec3 corner) {
    // The height of `at` is ignored: models stand on the plane at zero.
    return Vec3(at.x + cosine * corner.x + sine * corner.z, scale.y * corner.y,
                at.z + cosine * corner.z - sine * corner.x);
  };
  for (const engine::Face& face : model.Faces()) {
    // Neither the camera nor the sun can see a face that looks down.
    const Vec3 normal = glm::cross(face.b - face.a, face.c - face.a);
    // Skips faces within about 37 degrees of straight down, where the cosine passes 0.8. Steeper
    // undersides stay.
    if (normal.y < 0 && normal.y * normal.y > 0.64F * glm::dot(normal, normal)) continue;
    faces_.push_back({place(face.a), place(face.b), place(face.c), face.color, face.glow});
  }
}

void LandChunk::Scatter(const Model& model, Vec3 at, Random& chance) {
  const float girth = chance.Range(0.85F, 1.2F);
  // Height follows girth, so a model's proportions change by 15 percent at most, however large it
  // gets.
  const float height = girth * chance.Range(0.85F, 1.15F);
  Stamp(model, at, chance.Range(0.0F, 2 * engine::kPi), {girth, height});
}

void LandChunk::Illuminate() {
  for (const LandPlan::Light& light : plan_.lights) {
    for (engine::Face& face : faces_) {
      const float nearness = 1 - glm::distance((face.a + face.b + face.c) / 3.0F, light.at) / light.reach;
      if (nearness <= 0 || face.glow) continue;
      // Fades smoothly at both ends: half the reach away, the strength is 0.5.
      const float strength = nearness * nearness * (3 - 2 * nearness);
      const auto lit = [strength](float own, float shone) {
        // Mid tones gain the most: at full strength and a light of 1, black rises to 0.2 and 0.5
        // to 0.975, while white stays as it is.
        return own + strength * shone * (1 - own) * (0.2F + 1.5F * own);
      };
      face.color = {lit(face.color.r, light.color.r), lit(face.color.g, light.color.g),
                    lit(face.color.b, light.color.b)};
    }
  }
}

Mesh LandChunk::Finish() {
  Mesh mesh(faces_);
  faces_.clear();
  return mesh;
}

}  // namespace content
