#pragma once

#include <unordered_map>

#include "engine/graphics/gl/objects.h"
#include "engine/graphics/mesh.h"

namespace engine::gl {

/// One showing of a mesh, as the shaders read it.
struct Instance {
  Vec3 position;
  float flash;
  Vec4 rotation;
  Vec3 scale;
  Vec4 tint;
};

/// The meshes that have been handed to the driver.
class MeshStore {
 public:
  /// With whatever program is in use.
  void Draw(const Mesh& mesh, std::span<const Instance> instances);

  /// Lets go of the meshes that no longer exist. Call it before each picture, since a new mesh may reuse a key.
  void Sweep();

 private:
  struct Entry {
    std::weak_ptr<const void> lifetime;
    VertexArray layout;
    Buffer vertices;
    Buffer indices;
    Buffer instances;
  };

  static void Fill(Entry& entry, const Mesh& mesh);

  std::unordered_map<const void*, Entry> entries_;
};

}  // namespace engine::gl
