/*
 * Keeps a Detour mesh in step with the solids below one area. Solids are at first just noted in
 * changed_; Update turns each into a landform or a removal, collects the tiles affected and bakes
 * each of them once. landforms_ and tiles_ record the same facts from two sides and must change
 * together. Queries see the mesh as last baked: Nearest gives a spot, FindRoute joins two spots by
 * polygons, and Corners pulls a line through those.
 */
#include "engine/navigation/walk_mesh.h"

#include <recastnavigation/DetourAlloc.h>

#include <glm/gtc/type_ptr.hpp>
#include <span>
#include <stdexcept>

#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "engine/physics/character_mover.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

using glm::value_ptr;

// Together they fill the 22 bits that a polygon's reference has for them.
constexpr int kMaxTiles = 2048;
constexpr int kMaxPolygonsPerTile = 2048;

constexpr int kSearchNodes = 16384;
// Tried in turn, so a point near the ground is answered by a small search. One 5 above it fails at
// 1.5 and is found at 6; beyond 96 there is no answer.
constexpr std::array kSearchRadii{1.5F, 6.0F, 24.0F, 96.0F};

/// A solid that sways or grows by less than this leaves the mesh alone.
constexpr float kTolerance = 0.25F;

bool Alike(const Landform& one, const Landform& other) {
  const Shape& a = one.shape;
  const Shape& b = other.shape;
  const float shift = Distance(a.center, b.center) + Distance(a.rotation * a.half, b.rotation * b.half);
  return one.ground == other.ground && shift + std::abs(a.radius - b.radius) < kTolerance;
}

bool IsBelow(const Object* object, const Object& root) {
  while (object && object != &root) object = object->Parent();
  return object != nullptr;
}

}  // namespace

WalkMesh::WalkMesh(NavigationArea& area) : area_(area) {
  const dtNavMeshParams params{{kTileOrigin.x, 0, kTileOrigin.z}, kTileSize, kTileSize, kMaxTiles, kMaxPolygonsPerTile};
  if (dtStatusFailed(mesh_.init(&params)) || dtStatusFailed(query_.init(&mesh_, kSearchNodes))) {
    throw std::runtime_error("no memory for the navigation mesh");
  }
  for (Collider* collider : area.Owner().GetAllInTree<Collider>()) Reconsider(*collider);
}

std::optional<Landform> WalkMesh::LandformOf(const Collider& solid) const {
  const Object& object = solid.Owner();
  if (!object.IsActive() || !solid.IsEnabled() || solid.IsTrigger() || !solid.BlocksNavigation() ||
      object.Get<Body>() || object.Get<Agent>() || object.Get<CharacterMover>() || !IsBelow(&object, area_->Owner())) {
    return std::nullopt;
  }
  const Shape shape = solid.WorldShape();
  if (!shape.IsValid() || shape.Reach() == kZero) return std::nullopt;
  // A solid on a ground layer that is not a box becomes an obstacle.
  return Landform{shape, shape.IsBox() && area_->ground.Contains(object.GetLayer())};
}

void WalkMesh::Update() {
  if (changed_.empty()) return;
  std::set<TileId> outdated;
  // A solid gone by now is null here, and its serial still finds the landform to remove.
  for (const auto& [serial, solid] : changed_) Replace(serial, solid ? LandformOf(*solid) : std::nullopt, outdated);
  changed_.clear();
  for (const TileId tile : outdated) Bake(tile);
}

void WalkMesh::Replace(std::uint64_t serial, const std::optional<Landform>& landform, std::set<TileId>& outdated) {
  if (const auto old = landforms_.find(serial); old != landforms_.end()) {
    // The stored landform stays as the yardstick, so slow drift adds up: a solid creeping 0.1 at a
    // time is baked again at the third step.
    if (landform && Alike(old->second, *landform)) return;
    for (const TileId tile : old->second.Tiles()) {
      tiles_[tile].erase(serial);
      outdated.insert(tile);
    }
    landforms_.erase(old);
  }
  if (!landform) return;
  landforms_[serial] = *landform;
  for (const TileId tile : landform->Tiles()) {
    tiles_[tile].insert(serial);
    outdated.insert(tile);
  }
}

void WalkMesh::Bake(TileId tile) {
  ++revision_;
  // Detour refuses a tile where one already stands, so the old one goes first, even if nothing
  // replaces it.
  mesh_.removeTile(mesh_.getTileRefAt(tile[0], tile[1], 0), nullptr, nullptr);
  std::vector<const Landform*> landforms;
  for (const std::uint64_t serial : tiles_[tile]) landforms.push_back(&landforms_.at(serial));
  const TileData data = BakeTile(tile, landforms);
  if (data.bytes && dtStatusFailed(mesh_.addTile(data.bytes, data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
    // The mesh takes over the bytes only when addTile succeeds.
    dtFree(data.bytes);
    Log::Error("The ground is too large for the navigation mesh at tile {}, {}", tile[0], tile[1]);
  }
}

std::optional<WalkMesh::Spot> WalkMesh::Nearest(Vec3 point) const {
  if (!Shape{point}.IsValid()) return std::nullopt;
  for (const float radius : kSearchRadii) {
    Spot spot;
    query_.findNearestPoly(value_ptr(point), value_ptr(Vec3(radius)), &filter_, &spot.polygon, value_ptr(spot.point));
    // A polygon farther than the radius may hide a nearer one whose bounds lie outside the search.
    if (spot.polygon != 0 && Distance(point, spot.point) <= radius) return spot;
  }
  return std::nullopt;
}

WalkMesh::Route WalkMesh::FindRoute(const Spot& from, const Spot& to) const {
  std::array<dtPolyRef, kLongestRoute> polygons;
  int count = 0;
  float reached = 0;
  Vec3 normal;
  // A straight line is cheaper than a search. The ray follows the ground plane and could end on
  // another level, so the last polygon decides, not the distance reached.
  query_.raycast(from.polygon, value_ptr(from.point), value_ptr(to.point), &filter_, &reached, value_ptr(normal),
                 polygons.data(), &count, kLongestRoute - 1);
  if (count == 0 || polygons[count - 1] != to.polygon) {
    query_.findPath(from.polygon, to.polygon, value_ptr(from.point), value_ptr(to.point), &filter_, polygons.data(),
                    &count, kLongestRoute - 1);
  }
  // A corridor needs at least one polygon, so a failed search still gives the one it started on.
  if (count == 0) return {{from.polygon}, from.point};

  Route route{{polygons.begin(), polygons.begin() + count}, to.point, polygons[count - 1] == to.polygon};
  if (!route.complete)
    query_.closestPointOnPoly(route.polygons.back(), value_ptr(to.point), value_ptr(route.end), nullptr);
  return route;
}

std::vector<Vec3> WalkMesh::Corners(Vec3 from, Vec3 to, const dtPolyRef* polygons, int count) const {
  // A corner is an end of the path or an end of an edge between two polygons. Three polygons share
  // 2 edges, so at most 2 + 4 corners go into the 7 slots.
  std::vector<Vec3> corners(2 * count + 1);
  int found = 0;
  query_.findStraightPath(value_ptr(from), value_ptr(to), polygons, count, value_ptr(corners.front()), nullptr, nullptr,
                          &found, static_cast<int>(corners.size()));
  corners.resize(found);
  return corners;
}

Triangulation WalkMesh::Triangulate() const {
  Triangulation all;
  for (int i = 0; i < mesh_.getMaxTiles(); ++i) {
    const dtMeshTile& tile = *mesh_.getTile(i);
    if (!tile.header) continue;
    const int base = static_cast<int>(all.vertices.size());
    for (int v = 0; v < tile.header->vertCount; ++v) all.vertices.push_back(glm::make_vec3(&tile.verts[3 * v]));
    for (const dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
      for (int v = 2; v < polygon.vertCount; ++v) {
        // Fans out from the first corner: a quad gives 0 1 2 and 0 2 3.
        for (const int corner : {0, v - 1, v}) all.indices.push_back(base + polygon.verts[corner]);
      }
    }
  }
  return all;
}

}  // namespace engine
