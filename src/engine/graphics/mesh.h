#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

/// A flat triangle of one colour. It is seen only from the side that cross(b - a, c - a) points to.
struct Face {
  Vec3 a;
  Vec3 b;
  Vec3 c;
  Color color;
  bool glow = false;  // Shows its colour whatever the light.

  Vec3 Normal() const;
};

/// Triangles that never change. Copies share them, and views of one mesh are drawn together, so make a mesh once
/// and keep it. A mesh is culled as a whole: cut wide ground into pieces of some 30 units.
class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::vector<Face> faces);

  /// Whether it has any face.
  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Mesh&) const = default;

  std::span<const Face> Faces() const;

  /// The corners of the box around it.
  Vec3 Min() const { return data_ ? data_->min : kZero; }
  Vec3 Max() const { return data_ ? data_->max : kZero; }

  bool HasTranslucentFaces() const { return data_ && data_->translucent; }

  /// The same for all copies, and expired once the last is gone. For caches.
  std::weak_ptr<const void> Lifetime() const { return data_; }
  const void* Key() const { return data_.get(); }

 private:
  struct Data {
    std::vector<Face> faces;
    Vec3 min;
    Vec3 max;
    bool translucent = false;
  };

  std::shared_ptr<const Data> data_;
};

}  // namespace engine
