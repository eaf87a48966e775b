#pragma once

#include <optional>

#include "engine/math/geometry.h"

namespace engine {

/// A box in the world, swollen by a radius. A sphere has no box, a capsule's box is a line, and a box has no radius.
struct Shape {
  Vec3 center = kZero;
  Quat rotation = kNoRotation;
  Vec3 half = kZero;
  float radius = 0;

  bool IsBox() const { return radius == 0; }
  bool IsValid() const;

  /// Half the size of its bounds along the world's axes.
  Vec3 Reach() const;

  /// 0 or less for a point inside.
  float DistanceTo(Vec3 point) const;

  /// How far along the ray it is entered. The ray must start outside.
  std::optional<float> Cast(const Ray& ray) const;
};

/// Whether the two touch anywhere while `one` is drawn along `sweep`.
bool Overlap(const Shape& one, const Shape& other, Vec3 sweep = kZero);

}  // namespace engine
