/*
 * Bakes one square of ground into Detour's tile format. BakeTile draws the tops of ground boxes
 * into a heightfield a little larger than the tile, pulls the walkable area in from the ground's
 * edge, carves out the obstacles, and traces what is left into polygons for Pack to convert.
 * Landform::Tiles answers the reverse question, which squares a solid affects. A step that fails,
 * or leaves nothing to walk on, yields empty data.
 */
#include "engine/navigation/tile_baker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <glm/gtc/type_ptr.hpp>
#include <memory>

#include "engine/navigation/navigation.h"

namespace engine {
namespace {

constexpr float kCell = 0.5F;
constexpr float kCellHeight = 0.25F;
// Ground outside these heights falls outside the heightfield and is not baked.
constexpr float kLowest = -64;
constexpr float kHighest = 64;
constexpr int kTileCells = static_cast<int>(kTileSize / kCell);
// Deeper than the erosion of 2 cells, which would otherwise take the tile's own rim for the
// ground's edge and open a gap between neighbours.
constexpr int kBorderCells = 4;
constexpr int kCellsAcross = kTileCells + 2 * kBorderCells;
constexpr int kHeadroomCells = 10;
constexpr int kClimbCells = 2;
constexpr int kSmallestRegionCells = 16;
constexpr int kMergedRegionCells = 400;
constexpr float kOutlineError = 0.9F;  // In cells.

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast rounds a surface up to the next cell, so it is handed over half a cell low.
void RasterizeTop(rcContext& context, const Shape& box, rcHeightfield& field) {
  const auto corner = [&](float x, float z) {
    return box.center + box.rotation * (box.half * Vec3(x, 1, z)) - kUp * (kCellHeight / 2);
  };
  const std::array corners{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
  // Any slope is marked walkable. Steepness is bounded later by the climb: 2 cells of 0.25 up for
  // one cell of 0.5 across, about 45 degrees.
  for (const int second : {1, 2}) {
    rcRasterizeTriangle(&context, glm::value_ptr(corners[0]), glm::value_ptr(corners[second]),
                        glm::value_ptr(corners[second + 1]), RC_WALKABLE_AREA, field, kClimbCells);
  }
}

/// Closes every cell on which a walker would touch the obstacle.
void Carve(const Shape& obstacle, rcCompactHeightfield& field) {
  const Vec3 origin = glm::make_vec3(field.bmin);
  const Vec3 reach = obstacle.Reach();
  const glm::ivec3 low = glm::max((obstacle.center - reach - Navigation::kClearance - origin) / kCell, 0.0F);
  const glm::ivec3 high =
      glm::min((obstacle.center + reach + Navigation::kClearance - origin) / kCell, kCellsAcross - 1.0F);
  for (int z = low.z; z <= high.z; ++z) {
    for (int x = low.x; x <= high.x; ++x) {
      const rcCompactCell& cell = field.cells[x + z * field.width];
      for (int span = cell.index; span < cell.index + cell.count; ++span) {
        Vec3 point = origin + Vec3((x + 0.5F) * kCell, field.spans[span].y * kCellHeight, (z + 0.5F) * kCell);
        const float knee = point.y + kCellHeight;
        const float head = point.y + kHeadroomCells * kCellHeight;
        // Below the knee it is stepped over, above the head walked under.
        if (obstacle.center.y + reach.y < knee || obstacle.center.y - reach.y > head) continue;
        // Measures from the height within the walker's body that is closest to the solid's centre.
        // Over ground at 0 the body spans 0.25 to 2.5, so a centre at 1 is measured from 1 and a
        // centre at 5 from 2.5.
        point.y = std::clamp(obstacle.center.y, knee, head);
        if (obstacle.DistanceTo(point) < Navigation::kClearance) field.areas[span] = RC_NULL_AREA;
      }
    }
  }
}

TileData Pack(TileId tile, rcPolyMesh& mesh) {
  if (mesh.npolys == 0) return {};
  // Detour's filter passes a polygon by its flags, and Recast leaves them at zero, so without this
  // no polygon could be walked.
  std::fill_n(mesh.flags, mesh.npolys, 1);
  dtNavMeshCreateParams params{};
  params.verts = mesh.verts;
  params.vertCount = mesh.nverts;
  params.polys = mesh.polys;
  params.polyAreas = mesh.areas;
  params.polyFlags = mesh.flags;
  params.polyCount = mesh.npolys;
  params.nvp = mesh.nvp;
  params.walkableHeight = kHeadroomCells * kCellHeight;
  params.walkableRadius = Navigation::kClearance;
  params.walkableClimb = kClimbCells * kCellHeight;
  params.tileX = tile[0];
  params.tileY = tile[1];
  rcVcopy(params.bmin, mesh.bmin);
  rcVcopy(params.bmax, mesh.bmax);
  params.cs = kCell;
  params.ch = kCellHeight;
  TileData data;
  return dtCreateNavMeshData(&params, &data.bytes, &data.size) ? data : TileData{};
}

}  // namespace

std::vector<TileId> Landform::Tiles() const {
  // The border's 2 units plus the clearance of 0.95, as a solid can matter to a tile it does not
  // touch. One spanning 28 to 30 along x is padded to 25.05 and 32.95 and so lists tiles 0 and 1.
  const Vec3 reach = shape.Reach() + (kBorderCells * kCell + Navigation::kClearance);
  const glm::ivec3 low = glm::floor((shape.center - reach) / kTileSize);
  const glm::ivec3 high = glm::floor((shape.center + reach) / kTileSize);
  std::vector<TileId> tiles;
  for (int x = low.x; x <= high.x; ++x) {
    for (int z = low.z; z <= high.z; ++z) tiles.push_back({x, z});
  }
  return tiles;
}

TileData BakeTile(TileId tile, const std::vector<const Landform*>& landforms) {
  if (std::ranges::none_of(landforms, &Landform::ground)) return {};
  const Vec3 corner = kTileOrigin + Vec3(tile[0], 0, tile[1]) * kTileSize - kBorderCells * kCell;
  const Vec3 low(corner.x, kLowest, corner.z);
  const Vec3 high(low.x + kCellsAcross * kCell, kHighest, low.z + kCellsAcross * kCell);

  rcContext context(/*state=*/false);
  const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  if (!rcCreateHeightfield(&context, *field, kCellsAcross, kCellsAcross, glm::value_ptr(low), glm::value_ptr(high),
                           kCell, kCellHeight)) {
    return {};
  }
  for (const Landform* landform : landforms) {
    if (landform->ground) RasterizeTop(context, landform->shape, *field);
  }

  const Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  if (!rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *field, *floor) ||
      !rcErodeWalkableArea(&context, static_cast<int>(std::ceil(Navigation::kClearance / kCell)), *floor)) {
    return {};
  }
  // Comes after the erosion, because Carve keeps the full clearance itself; eroding later would
  // widen the gap round a solid by another 2 cells.
  for (const Landform* landform : landforms) {
    if (!landform->ground) Carve(landform->shape, *floor);
  }

  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
  if (!rcBuildRegionsMonotone(&context, *floor, kBorderCells, kSmallestRegionCells, kMergedRegionCells) ||
      !rcBuildContours(&context, *floor, kOutlineError, /*maxEdgeLen=*/0, *outlines) || outlines->nconts == 0 ||
      !rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *mesh)) {
    return {};
  }
  return Pack(tile, *mesh);
}

}  // namespace engine
