/*
 * Builds the particle shapes as lists of triangles and keeps each as a dull and a glowing mesh.
 * The ball and the shard come from `Hull`, which finds their triangles from the corners alone,
 * while the cube is laid out face by face. All the meshes are made on the first call and then
 * shared, so the references stay valid and equal shapes can be drawn together.
 */
#include "engine/graphics/gl/particle_meshes.h"

#include <array>
#include <numbers>

namespace engine::gl {
namespace {

/// Joins every three corners that lie within `reach` of each other, facing away from the origin.
std::vector<Face> Hull(const std::vector<Vec3>& corners, float reach) {
  std::vector<Face> faces;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      for (std::size_t k = 0; k < j; ++k) {
        Face face{corners[i], corners[j], corners[k]};
        if (std::max({Distance(face.a, face.b), Distance(face.b, face.c), Distance(face.c, face.a)}) > reach) continue;
        // Swapping two corners turns the normal round. The test works because the shapes surround
        // the origin.
        if (glm::dot(face.Normal(), face.a) < 0) std::swap(face.b, face.c);
        faces.push_back(face);
      }
    }
  }
  return faces;
}

std::vector<Face> Cube() {
  std::vector<Face> faces;
  for (const Vec3& out : {kRight, kUp, kForward, -kRight, -kUp, -kForward}) {
    const Vec3 middle = out / 2.0F;
    // Shifting the components gives a vector at right angles to `out`: for (1, 0, 0), `u` is (0,
    // 0, 0.5) and `v` is (0, -0.5, 0), so the side is 1 long.
    const Vec3 u(middle.y, middle.z, middle.x);
    const Vec3 v = glm::cross(out, u);
    faces.push_back({middle - u - v, middle + u - v, middle + u + v});
    faces.push_back({middle - u - v, middle + u + v, middle - u + v});
  }
  return faces;
}

std::vector<Face> Ball() {
  constexpr float kShort = 0.29F;
  constexpr float kLong = kShort * std::numbers::phi_v<float>;
  std::vector<Vec3> corners;
  for (const float a : {-kShort, kShort}) {
    for (const float b : {-kLong, kLong}) corners.insert(corners.end(), {{0, a, b}, {a, b, 0}, {b, 0, a}});
  }
  // The twelve corners form an icosahedron with edges of 0.58. The reach of 0.609 takes in
  // neighbours but not the next distance, 0.94.
  return Hull(corners, kShort * 2.1F);
}

std::vector<Face> Shard() {
  // Neighbouring corners are 1.41 apart and opposite ones 2, so 1.5 yields the eight faces.
  // Stretching has to wait until they are joined.
  std::vector<Face> faces = Hull({kRight, kUp, kForward, -kRight, -kUp, -kForward}, 1.5F);
  for (Face& face : faces) {
    for (Vec3* corner : {&face.a, &face.b, &face.c}) *corner *= Vec3(0.25F, 0.75F, 0.25F);
  }
  return faces;
}

std::array<Mesh, 2> DullAndGlowing(const std::vector<Face>& faces) {
  std::vector<Face> glowing = faces;
  for (Face& face : glowing) face.glow = true;
  return {Mesh(faces), Mesh(glowing)};
}

}  // namespace

const Mesh& ParticleMesh(ParticleShape shape, bool glows) {
  // The order must follow the values of `ParticleShape`, which index this array.
  static const std::array meshes{DullAndGlowing(Cube()), DullAndGlowing(Ball()), DullAndGlowing(Shard())};
  return meshes[static_cast<int>(shape)][glows ? 1 : 0];
}

}  // namespace engine::gl
