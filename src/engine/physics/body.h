#pragma once

#include "engine/scene/component.h"

namespace engine {

/// What a body is made of. Read whenever it starts to be simulated.
struct BodyTraits {
  float mass = 1;
  float friction = 0.6F;
  float bounce = 0;
  float angular_drag = 0.05F;
  bool gravity = true;

  /// Shown between its last two steps, so that it moves evenly at any frame rate. Step hooks see the true pose.
  bool interpolated = true;

  /// Along and about the world's axes: 1 leaves an axis free and 0 freezes it.
  Vec3 free_movement = kOne;
  Vec3 free_rotation = kOne;
};

/// Hands an object to the physics, with the first solid collider on that very object as its shape. Without one it
/// falls through everything. Writing the object's position teleports it. Values that are not finite are ignored.
class Body final : public Component {
 public:
  explicit Body(BodyTraits body_traits = {}) : traits(body_traits) {}

  BodyTraits traits;

  /// A kinematic body stays where it is put, and loses its velocity and pending forces.
  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);

  Vec3 Velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity);

  /// In radians a second.
  Vec3 AngularVelocity() const { return angular_velocity_; }
  void SetAngularVelocity(Vec3 velocity);

  /// The share of its velocity that it loses in a second.
  void SetDrag(float drag) { drag_ = drag; }

  /// Forces and torques act for the whole of the next physics step.
  void AddForce(Vec3 force);
  void AddTorque(Vec3 torque);
  void AddImpulse(Vec3 impulse);

  /// An impulse away from `center` that fades to nothing at `radius`; a radius of 0 reaches everywhere in full.
  /// `lift` lowers the point that it seems to come from.
  void AddExplosionImpulse(float impulse, Vec3 center, float radius, float lift = 0);

  /// Loses its velocity and stays where it was last shown, rather than going on to where its last step took it: what
  /// is shown between steps lags behind them by up to a step.
  void StopWhereShown();

  /// Moves at once, and the next step finds whatever its colliders passed on the way. Ignored at time scale 0.
  void MoveTo(Vec3 position);

 private:
  friend class Dynamics;

  void WhenEnabled() override { Changed(); }
  void WhenDisabled() override { Changed(); }
  void Changed();

  bool kinematic_ = false;
  float drag_ = 0;
  Vec3 velocity_ = kZero;
  Vec3 angular_velocity_ = kZero;
  Vec3 force_ = kZero;
  Vec3 torque_ = kZero;
};

}  // namespace engine
