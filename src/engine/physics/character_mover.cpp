/*
 * Sweeps a capsule along the offset, holds it just off the first solid it meets, and sweeps again
 * with what is left along the surface, up to three times.
 */
#include "engine/physics/character_mover.h"

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr int kMaxSlides = 3;
constexpr float kSkin = 0.01F;
constexpr float kFloorSlope = 0.7F;  // The least upward share of a floor's normal.

}  // namespace

void CharacterMover::Move(Vec3 offset) {
  // Height 2 and radius 0.5 give a middle part of 0.5 each way.
  Shape capsule{Position(), kNoRotation, kUp * std::max(height / 2 - radius, 0.0F), std::max(radius, kSkin)};
  if (!IsFinite(offset) || !capsule.IsValid()) return;
  PhysicsWorld& world = PhysicsWorld::Current();
  world.index.RefreshSolids();

  grounded_ = false;
  for (int slide = 0; slide < kMaxSlides && Normalized(offset) != kZero; ++slide) {
    const std::optional<Dynamics::Impact> impact = world.dynamics.Sweep(capsule, offset, Owner());
    if (!impact) {
      capsule.center += offset;
      break;
    }
    capsule.center += offset * impact->fraction + impact->normal * kSkin;
    grounded_ |= impact->normal.y > kFloorSlope;
    offset *= 1 - impact->fraction;
    // Takes out the part that runs into the surface, leaving the slide.
    offset -= impact->normal * glm::dot(offset, impact->normal);
  }
  Owner().SetPosition(capsule.center);
}

}  // namespace engine
