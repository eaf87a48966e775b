#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <map>
#include <set>

#include "engine/navigation/navigation.h"
#include "engine/navigation/tile_baker.h"
#include "engine/physics/collider.h"

namespace engine {

/// The navigation mesh of one area, kept in step with the area's solids.
class WalkMesh {
 public:
  static constexpr int kLongestRoute = 512;

  struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point;
  };

  struct Route {
    std::vector<dtPolyRef> polygons;  // Never empty.
    Vec3 end;
    bool complete = false;
  };

  explicit WalkMesh(NavigationArea& area);

  /// Notes a solid that came, went or moved.
  void Reconsider(Collider& solid) { changed_[solid.Serial()] = solid; }

  /// Bakes the tiles that are out of date.
  void Update();

  /// Grows whenever a tile is baked.
  int Revision() const { return revision_; }

  std::optional<Spot> Nearest(Vec3 point) const;
  Route FindRoute(const Spot& from, const Spot& to) const;
  std::vector<Vec3> Corners(Vec3 from, Vec3 to, const dtPolyRef* polygons, int count) const;
  Triangulation Triangulate() const;

  dtNavMeshQuery& Query() { return query_; }
  const dtQueryFilter& Filter() const { return filter_; }

 private:
  std::optional<Landform> LandformOf(const Collider& solid) const;
  void Replace(std::uint64_t serial, const std::optional<Landform>& landform, std::set<TileId>& outdated);
  void Bake(TileId tile);

  Ref<NavigationArea> area_;
  dtNavMesh mesh_;
  dtNavMeshQuery query_;
  dtQueryFilter filter_;
  int revision_ = 0;

  // By the serial of their collider.
  std::map<std::uint64_t, Ref<Collider>> changed_;
  std::map<std::uint64_t, Landform> landforms_;
  std::map<TileId, std::set<std::uint64_t>> tiles_;
};

}  // namespace engine
