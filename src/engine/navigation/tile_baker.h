#pragma once

#include <array>
#include <vector>

#include "engine/physics/shape.h"

namespace engine {

/// A square of the navigation mesh, counted along x and z.
using TileId = std::array<int, 2>;

inline constexpr float kTileSize = 32;

/// Off the round numbers that levels are laid out on, since Detour falters on a walk exactly along a tile's edge.
inline constexpr Vec3 kTileOrigin{0.031F, 0, 0.047F};

/// A fixed solid as the mesh sees it.
struct Landform {
  Shape shape;
  bool ground = false;

  /// The tiles whose mesh depends on it.
  std::vector<TileId> Tiles() const;
};

/// Detour's data of a tile, from `dtAlloc`. Null when nothing on the tile can be walked.
struct TileData {
  unsigned char* bytes = nullptr;
  int size = 0;
};

TileData BakeTile(TileId tile, const std::vector<const Landform*>& landforms);

}  // namespace engine
