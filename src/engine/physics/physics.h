#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/physics/collider.h"

namespace engine {

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point;
  float distance = 0;
};

/// Whether a ray hits, at distance 0, a shape that it starts inside.
enum class FromInside { kMiss, kHit };

/// Queries over every live collider, solid or trigger, where it stands now.
class Physics {
 public:
  static constexpr float kGravity = 9.81F;
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  /// The nearest hit.
  static std::optional<RayHit> CastRay(const Ray& ray, float length = kUnlimited, LayerMask layers = LayerMask::All(),
                                       FromInside inside = FromInside::kMiss);

  /// Nearest first.
  static std::vector<RayHit> CastRayThrough(const Ray& ray, float length = kUnlimited,
                                            LayerMask layers = LayerMask::All(), FromInside inside = FromInside::kMiss);

  /// Oldest collider first.
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());

  /// Whether the sphere touches a collider that `accept` takes. It stops at the first, in no order, so that a question
  /// that needs no list costs no list.
  static bool AnyInSphere(Vec3 center, float radius, LayerMask layers,
                          const std::function<bool(const Collider&)>& accept);

  /// Which layers collide with and trigger each other, both ways. At first all meet all. Queries ignore the table.
  static void SetLayersMeet(LayerMask some, LayerMask others, bool meet);
};

}  // namespace engine
