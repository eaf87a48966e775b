/*
 * Hands each query to the current world's collider index and lets the game choose which layers
 * meet.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace engine {

std::optional<RayHit> Physics::CastRay(const Ray& ray, float length, LayerMask layers, FromInside inside) {
  // The index returns its hits nearest first, so the front one is the answer. The whole list is
  // gathered even for a single hit.
  const std::vector<RayHit> hits = CastRayThrough(ray, length, layers, inside);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::CastRayThrough(const Ray& ray, float length, LayerMask layers, FromInside inside) {
  return PhysicsWorld::Current().index.Cast(ray, length, layers, inside);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  // A negative radius counts as 0, which shrinks the sphere to its centre point.
  return PhysicsWorld::Current().index.Touching({.center = center, .radius = std::max(radius, 0.0F)}, layers);
}

bool Physics::AnyInSphere(Vec3 center, float radius, LayerMask layers,
                          const std::function<bool(const Collider&)>& accept) {
  return PhysicsWorld::Current().index.AnyTouching({.center = center, .radius = std::max(radius, 0.0F)}, layers,
                                                   accept);
}

void Physics::SetLayersMeet(LayerMask some, LayerMask others, bool meet) {
  PhysicsWorld& world = PhysicsWorld::Current();
  world.layers.Set(some, others, meet);
  // The table must change first, so that whatever the index works out anew follows the new rule.
  world.index.Invalidate();
}

}  // namespace engine
