#pragma once

#include "engine/graphics/mesh.h"
#include "engine/scene/listed.h"

namespace engine {

/// Shows a mesh at its object's pose. The scale must not be negative.
class MeshView : public Listed<MeshView> {
 public:
  MeshView() = default;
  explicit MeshView(Mesh shown) : mesh(std::move(shown)) {}

  Mesh mesh;

  /// Multiplies the faces' colours. With an alpha below 1 the mesh is see-through and casts no shadow.
  Color tint;

  /// From 0 to 1, how far it is washed to white.
  float flash = 0;

  bool casts_shadow = true;

  /// Shows as a pale shape where scenery hides it.
  bool silhouette = false;
};

}  // namespace engine
