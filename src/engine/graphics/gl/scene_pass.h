#pragma once

#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/gl/mesh_store.h"
#include "engine/graphics/gl/shadow_map.h"
#include "engine/graphics/renderer.h"

namespace engine::gl {

/// Draws the meshes and particles that a camera sees.
class ScenePass {
 public:
  ScenePass();

  /// Clears the target first and leaves it bound. A shadow size of 0 leaves the shadows out.
  void Draw(const Camera& camera, const Target& target, int shadow_size);

  /// What was drawn since the last call.
  FrameStats TakeStats() { return std::exchange(stats_, {}); }

 private:
  struct Item {
    const Mesh* mesh;
    float distance;
    Instance instance;
  };

  void GatherMeshes(const Camera& camera, const Frustum& view, const Frustum* sun_view);
  void GatherParticles(const Camera& camera, const Frustum& view);
  void DrawShadows(const Mat4& sun_view, int size);
  void DrawSeen(const Program& program, const Mat4& view_projection, Vec3 eye);

  /// In their order, with one call for each run of the same mesh.
  void DrawItems(std::span<const Item> items);

  Program depth_;
  Program lit_;
  Program shadowless_;
  Program silhouette_;
  MeshStore store_;
  ShadowMap shadow_map_;
  FrameStats stats_;

  std::vector<Item> casters_;
  std::vector<Item> solid_;
  std::vector<Item> outlined_;
  std::vector<Item> translucent_;
  std::vector<Instance> run_;
  std::size_t unsent_ = 0;  // Triangles since the last flush.
};

}  // namespace engine::gl
