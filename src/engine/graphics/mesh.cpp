/*
 * Builds a mesh's shared data once, measuring its box and translucency along with it.
 */
#include "engine/graphics/mesh.h"

namespace engine {

Vec3 Face::Normal() const {
  const Vec3 across = glm::cross(b - a, c - a);
  const float length = glm::length(across);
  // A face without area has no direction of its own, so it counts as facing up.
  return length > 0 ? across / length : kUp;
}

Mesh::Mesh(std::vector<Face> faces) {
  // Leaving data_ null is what makes an empty mesh test false.
  if (faces.empty()) return;
  // Starting at a real corner keeps the origin out of the box.
  Data data{.min = faces.front().a, .max = faces.front().a};
  for (const Face& face : faces) {
    for (const Vec3& corner : {face.a, face.b, face.c}) {
      data.min = glm::min(data.min, corner);
      data.max = glm::max(data.max, corner);
    }
    data.translucent |= face.color.a < 1;
  }
  data.faces = std::move(faces);
  data_ = std::make_shared<const Data>(std::move(data));
}

std::span<const Face> Mesh::Faces() const {
  if (!data_) return {};
  return data_->faces;
}

}  // namespace engine
