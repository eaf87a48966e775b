/*
 * Keeps a body's velocities and pending forces, which Dynamics takes in at the next step. Impulses
 * pass through SetVelocity, so its refusal of kinematic bodies and of values that are not finite
 * covers them too. Switching between kinematic and simulated has Dynamics reconsider the whole
 * object.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/clock.h"

namespace engine {

void Body::SetKinematic(bool kinematic) {
  if (std::exchange(kinematic_, kinematic) == kinematic) return;
  velocity_ = angular_velocity_ = force_ = torque_ = kZero;
  if (IsLive()) Changed();
}

void Body::SetVelocity(Vec3 velocity) {
  if (!kinematic_ && IsFinite(velocity)) velocity_ = velocity;
}

void Body::SetAngularVelocity(Vec3 velocity) {
  if (!kinematic_ && IsFinite(velocity)) angular_velocity_ = velocity;
}

void Body::AddForce(Vec3 force) {
  // The sum is tested, so finite forces that overflow together leave the earlier sum as it was.
  if (!kinematic_ && IsFinite(force_ + force)) force_ += force;
}

void Body::AddTorque(Vec3 torque) {
  if (!kinematic_ && IsFinite(torque_ + torque)) torque_ += torque;
}

void Body::AddImpulse(Vec3 impulse) { SetVelocity(velocity_ + impulse / traits.mass); }

void Body::AddExplosionImpulse(float impulse, Vec3 center, float radius, float lift) {
  // Fades in a straight line: radius 4 and distance 1 give 1 - 1/4 = 0.75.
  const float share = radius > 0 ? Clamp01(1 - Distance(Position(), center) / radius) : 1;
  AddImpulse(Normalized(Position() - center + kUp * lift) * impulse * share);
}

void Body::StopWhereShown() {
  velocity_ = angular_velocity_ = force_ = torque_ = kZero;
  if (IsLive()) PhysicsWorld::Current().dynamics.Settle(*this);
}

void Body::MoveTo(Vec3 position) {
  // Taken before the move, since afterwards it would be zero.
  const Vec3 offset = position - Position();
  if (Clock::Scale() == 0 || !IsFinite(offset)) return;
  Owner().SetPosition(position);
  for (const auto& component : Owner().Components()) {
    if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->IsLive()) {
      PhysicsWorld::Current().index.Sweep(*collider, offset);
    }
  }
}

void Body::Changed() { PhysicsWorld::Current().dynamics.Reconsider(Owner()); }

}  // namespace engine
