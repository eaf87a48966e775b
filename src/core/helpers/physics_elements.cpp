/*
 * Moves objects in two ways. A simple element looks for the ground below it in each late frame and
 * plays a bouncing drop when it hangs too high. The other works on the engine's body beside it: it
 * stores and restores pose and velocities, passes impulses on and can shake for a while. Its
 * `Init` finds that body and so must come before those calls, except the shake, which only moves
 * the object.
 */
#include "core/helpers/physics_elements.h"

#include "core/routines/easings_helper.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"

namespace game {
namespace {

using engine::Clock;
using engine::Vec3;

constexpr float kLowestDrop = 1;
// Less than `kLowestDrop`, so that an object that has landed does not start another drop.
constexpr float kRestingHeight = 0.5F;
constexpr float kDropRate = 0.4F;

}  // namespace

float SimplePhysicsElement::CheckGround() {
  // A miss keeps the last ground point, and the distance is then measured to that.
  if (const auto hit = engine::Physics::CastRay({Position(), -Owner().Up()})) ground = hit->point;
  return engine::Distance(Position(), ground);
}

void SimplePhysicsElement::EachLateFrame() {
  // With the running test first, no ray is cast during a drop.
  if (!DropDown.IsRunning() && CheckGround() > kLowestDrop) DropDown = StartRoutine(Drop());
}

engine::Routine SimplePhysicsElement::Drop() {
  const Vec3 start = Position();
  const Vec3 target = ground + engine::kUp * kRestingHeight;
  // At 0.4 per second a drop takes 1 / 0.4 = 2.5 seconds, whatever its height.
  for (float t = 0; t < 1; t += kDropRate * Clock::Delta()) {
    Owner().SetPosition(engine::Lerp(start, target, EasingsHelper::easeOutBounce(t)));
    co_await engine::NextFrame{};
  }
}

void PhysicsElement::Init() {
  GameElement::Init();
  rb = Sibling<engine::Body>();
}

void PhysicsElement::Save() { BodyData = {{Position(), Rotation()}, rb->Velocity(), rb->AngularVelocity()}; }

void PhysicsElement::Restore() {
  Owner().SetPose(BodyData.position, BodyData.rotation);
  rb->SetVelocity(BodyData.velocity);
  rb->SetAngularVelocity(BodyData.angularVelocity);
}

void PhysicsElement::Impact(Vec3 force) { rb->AddImpulse(force); }

void PhysicsElement::Explode(float explosionForce, Vec3 explosionPosition, float explosionRadius,
                             float upwardsModifier) {
  rb->AddExplosionImpulse(explosionForce, explosionPosition, explosionRadius, upwardsModifier);
}

void PhysicsElement::Shake(float time, float positionRange, float rotationRange) {
  StartRoutine(Shaking(time, positionRange, rotationRange));
}

engine::Routine PhysicsElement::Shaking(float time, float positionRange, float rotationRange) {
  const BodyPosition kept{Position(), Rotation()};
  for (float elapsed = 0; elapsed < time; elapsed += Clock::Delta()) {
    // Offsets start from the kept position and not from the last frame's, so they do not add up to
    // a drift.
    Owner().SetPosition(kept.position + engine::Chance().InsideUnitSphere() * positionRange);
    Owner().SetLocalRotation(engine::Euler(engine::Chance().InsideUnitSphere() * rotationRange));
    co_await engine::NextFrame{};
  }
  // Also undoes any other movement made during the shake.
  Owner().SetPose(kept.position, kept.rotation);
}

}  // namespace game
