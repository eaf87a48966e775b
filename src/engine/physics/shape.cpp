/*
 * Measures shapes, casts rays at them and tests whether two of them touch. Points and rays are
 * first turned into the shape's own frame, where its box lies along the axes. `Overlap` tries to
 * settle a pair by the distances of their centres and leaves the rest to Bullet's solver, which
 * sees each box as a `Core` without its radius.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <limits>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

constexpr float kWorldLimit = 1e6F;
// Boxes compare it with one component of the direction, but spheres with a squared length, where
// it stands for a length of 1e-4.
constexpr float kParallel = 1e-8F;

/// A shape's box without its radius, drawn along a line. Unlike Bullet's own box it has no margin and may be flat.
class Core final : public btConvexInternalShape {
 public:
  Core(Vec3 half, Vec3 sweep) : half_(ToBullet(half)), sweep_(ToBullet(sweep)) {
    m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    m_collisionMargin = 0;
  }

  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& way) const override {
    const btVector3 corner(std::copysign(half_.x(), way.x()), std::copysign(half_.y(), way.y()),
                           std::copysign(half_.z(), way.z()));
    // The farthest point is a corner of the box at either the start or the end of the line, so the
    // sweep is added only where it leads further along `way`.
    return way.dot(sweep_) > 0 ? corner + sweep_ : corner;
  }
  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* ways, btVector3* out,
                                                         int count) const override {
    for (int i = 0; i < count; ++i) out[i] = localGetSupportingVertexWithoutMargin(ways[i]);
  }
  void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
  const char* getName() const override { return "Core"; }

 private:
  btVector3 half_;
  btVector3 sweep_;
};

// Cuts the ray at the two planes of each axis and keeps the stretch that lies between all of them.
// From (-5, 0, 0) along +x, a box with a half of 1 is entered at 4 and left at 6. As `enter`
// begins at 0, a box behind the ray has `leave` below it and is missed.
std::optional<float> CastAtBox(Vec3 from, Vec3 way, Vec3 half) {
  float enter = 0;
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(way[axis]) < kParallel) {
      if (std::abs(from[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float one = (-half[axis] - from[axis]) / way[axis];
    const float other = (half[axis] - from[axis]) / way[axis];
    enter = std::max(enter, std::min(one, other));
    leave = std::min(leave, std::max(one, other));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

/// Also serves for an endless cylinder, given flattened vectors.
std::optional<float> CastAtSphere(Vec3 from, Vec3 way, float radius) {
  const float a = glm::dot(way, way);
  const float b = glm::dot(from, way);
  const float discriminant = b * b - a * (glm::dot(from, from) - radius * radius);
  if (a < kParallel || discriminant < 0) return std::nullopt;
  // The smaller root is the way in. From 5 away, straight at a radius of 1, `a` is 1, `b` is -5
  // and the discriminant is 1, which gives 4. A start inside makes this root negative and counts
  // as a miss.
  const float distance = (-b - std::sqrt(discriminant)) / a;
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

std::optional<float> CastAtCapsule(Vec3 from, Vec3 way, float half_height, float radius) {
  const auto side = CastAtSphere(Flat(from), Flat(way), radius);
  // The endless cylinder counts only between the centres of the two caps. Elsewhere, and for a ray
  // along the axis, which has no side hit, the spheres at the ends decide.
  if (side && std::abs(from.y + way.y * *side) <= half_height) return side;
  const auto top = CastAtSphere(from - kUp * half_height, way, radius);
  const auto bottom = CastAtSphere(from + kUp * half_height, way, radius);
  if (top && bottom) return std::min(top, bottom);
  return top ? top : bottom;
}

}  // namespace

bool Shape::IsValid() const {
  const Vec3 extent = glm::abs(center) + half + radius;
  // A NaN in the extent or the rotation fails its comparison, so such a shape is invalid too. So
  // is an all-zero rotation.
  return extent.x + extent.y + extent.z < kWorldLimit && std::abs(glm::dot(rotation, rotation) - 1) < 0.5F;
}

Vec3 Shape::Reach() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z + radius;
}

float Shape::DistanceTo(Vec3 point) const {
  const Vec3 local = glm::conjugate(rotation) * (point - center);
  // Within the bare box the clamped vector is zero, so the result is minus the radius, however
  // deep the point lies.
  return Length(glm::max(glm::abs(local) - half, kZero)) - radius;
}

std::optional<float> Shape::Cast(const Ray& ray) const {
  const Quat to_local = glm::conjugate(rotation);
  const Vec3 from = to_local * (ray.origin - center);
  const Vec3 way = to_local * ray.direction;
  return IsBox() ? CastAtBox(from, way, half) : CastAtCapsule(from, way, half.y, radius);
}

bool Overlap(const Shape& one, const Shape& other, Vec3 sweep) {
  // Most pairs are settled by how far the centre of each lies from the other.
  const float sweep_length = Length(sweep);
  for (const auto& [inner, outer] : {std::pair(&one, &other), std::pair(&other, &one)}) {
    const float gap = outer->DistanceTo(inner->center) - inner->radius;
    if (gap <= 0) return true;
    // No point of the inner box lies further from its centre than the length of its half, and the
    // sweep closes the gap by at most its own length. Two spheres without a sweep are always
    // settled by here, as both are then 0.
    if (gap > Length(inner->half) + sweep_length) return false;
  }

  // The sweep is given in world axes, but a `Core` works in its own, so it is turned back first.
  const Core one_core(one.half, glm::conjugate(one.rotation) * sweep);
  const Core other_core(other.half, kZero);
  const Vec3 offset = other.center - one.center;
  btGjkEpaSolver2::sResults result;
  const bool apart = btGjkEpaSolver2::Distance(&one_core, ToBullet(kZero, one.rotation), &other_core,
                                               ToBullet(offset, other.rotation), ToBullet(offset), result);
  // Without a distance the bare boxes count as touching. Otherwise the radii must bridge it: 0.5
  // and 1 reach across up to 1.5.
  return !apart || result.distance <= one.radius + other.radius;
}

}  // namespace engine
