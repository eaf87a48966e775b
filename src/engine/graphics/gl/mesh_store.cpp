#include "engine/graphics/gl/mesh_store.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine::gl {
namespace {

struct Vertex {
  Vec3 position;
  glm::i8vec4 normal;  // With the glow in w.
  Bytes color;
};

/// A flat triangle takes its colour and normal from its last vertex alone, so its other two can be borrowed from
/// its neighbours. That leaves under a third of the vertices, and they are what a software rasteriser pays for.
class Welder {
 public:
  void Add(const Face& face) {
    const std::array corners{face.a, face.b, face.c};
    Vertex look{{}, glm::round(Vec4(face.Normal(), face.glow ? 1 : 0) * 127.0F), ToBytes(face.color)};
    const int last = ChooseLast(corners, look);
    for (const int step : {1, 2, 3}) {
      look.position = corners[(last + step) % 3];
      const std::optional<std::uint32_t> found = Find(look, /*same_look=*/step == 3);
      indices.push_back(found.value_or(vertices.size()));
      if (!found) vertices.push_back(look);
    }
  }

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

 private:
  /// Neighbours come close together, and the driver remembers only recent vertices anyway.
  static constexpr std::size_t kMemory = 48;

  std::optional<std::uint32_t> Find(const Vertex& like, bool same_look) const {
    for (std::size_t back = 1; back <= std::min(kMemory, vertices.size()); ++back) {
      const Vertex& vertex = vertices[vertices.size() - back];
      if (vertex.position != like.position) continue;
      if (!same_look || (vertex.normal == like.normal && vertex.color == like.color)) return vertices.size() - back;
    }
    return std::nullopt;
  }

  /// A corner that has the face's look already, else one that needs a new vertex anyway.
  int ChooseLast(const std::array<Vec3, 3>& corners, Vertex look) const {
    int choice = 0;
    for (int i = 2; i >= 0; --i) {
      look.position = corners[i];
      if (Find(look, /*same_look=*/true)) return i;
      if (!Find(look, /*same_look=*/false)) choice = i;
    }
    return choice;
  }
};

}  // namespace

void MeshStore::Draw(const Mesh& mesh, std::span<const Instance> instances) {
  const auto [place, is_new] = entries_.try_emplace(mesh.Key());
  Entry& entry = place->second;
  glBindVertexArray(entry.layout);
  if (is_new) Fill(entry, mesh);
  Upload(GL_ARRAY_BUFFER, entry.instances, instances, GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.Faces().size() * 3), GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(instances.size()));
}

void MeshStore::Sweep() {
  std::erase_if(entries_, [](const auto& pair) { return pair.second.lifetime.expired(); });
}

void MeshStore::Fill(Entry& entry, const Mesh& mesh) {
  entry.lifetime = mesh.Lifetime();
  Welder welder;
  for (const Face& face : mesh.Faces()) welder.Add(face);
  Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, entry.indices, welder.indices, GL_STATIC_DRAW);
  Upload<Vertex>(GL_ARRAY_BUFFER, entry.vertices, welder.vertices, GL_STATIC_DRAW);
  SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));

  glBindBuffer(GL_ARRAY_BUFFER, entry.instances);
  SetAttribute(3, 4, GL_FLOAT, sizeof(Instance), offsetof(Instance, position));
  SetAttribute(4, 4, GL_FLOAT, sizeof(Instance), offsetof(Instance, rotation));
  SetAttribute(5, 3, GL_FLOAT, sizeof(Instance), offsetof(Instance, scale));
  SetAttribute(6, 4, GL_FLOAT, sizeof(Instance), offsetof(Instance, tint));
  for (const GLuint location : {3, 4, 5, 6}) glVertexAttribDivisor(location, 1);
}

}  // namespace engine::gl
