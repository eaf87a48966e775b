/*
 * Turns local sizes and the owner's transform into world shapes, and has the ColliderIndex add,
 * restate or remove the collider as it is switched on, altered or switched off.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace engine {

void Collider::SetTrigger(bool trigger) {
  if (std::exchange(trigger_, trigger) != trigger) Changed();
}

void Collider::SetCenter(Vec3 center) {
  center_ = center;
  Changed();
}

void Collider::SetBlocksNavigation(bool blocks) {
  blocks_navigation_ = blocks;
  Changed();
}

void Collider::Changed() {
  // Without an entry there is nothing to restate; WhenEnabled indexes the collider with the values
  // it has by then.
  if (entry_ >= 0) PhysicsWorld::Current().index.Restate(*this);
}

void Collider::WhenEnabled() { PhysicsWorld::Current().index.Add(*this); }

void Collider::WhenDisabled() { PhysicsWorld::Current().index.Remove(*this); }

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  Changed();
}

Shape BoxCollider::WorldShape() const {
  const Transform& world = Owner().World();
  return {Owner().ToWorld(Center()), world.rotation, glm::abs(size_ * world.scale) / 2.0F};
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  Changed();
}

Shape SphereCollider::WorldShape() const {
  const Vec3 scale = glm::abs(Owner().World().scale);
  // A sphere can't stretch, so the largest scale counts: radius 0.5 at scale (1, 3, 2) gives 1.5.
  return {Owner().ToWorld(Center()), Rotation(), kZero,
          std::max(radius_, 0.0F) * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  Changed();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  Changed();
}

Shape CapsuleCollider::WorldShape() const {
  const Vec3 scale = glm::abs(Owner().World().scale);
  const float radius = std::max(radius_, 0.0F) * std::max(scale.x, scale.z);
  // Radius 0.5 and height 2 at scale (2, 1, 1) give radius 1 and a middle of 2 / 2 - 1 = 0, a
  // sphere.
  return {Owner().ToWorld(Center()), Rotation(), kUp * std::max(height_ * scale.y / 2 - radius, 0.0F), radius};
}

}  // namespace engine
