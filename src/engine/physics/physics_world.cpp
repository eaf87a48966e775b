/*
 * Connects the collider index to the dynamics and runs both in each step. Solids are refreshed
 * before the simulation, and triggers are raised after it, once the bodies have moved.
 */
#include "engine/physics/physics_world.h"

#include "engine/scene/clock.h"

namespace engine {

PhysicsWorld::PhysicsWorld() {
  index.on_solid_changed = [this](Collider& solid) {
    dynamics.Reconsider(solid.Owner());
    if (solid_watcher) solid_watcher(solid);
  };
  index.on_solid_moved = [this](Collider& solid) {
    dynamics.Follow(solid);
    if (solid_watcher) solid_watcher(solid);
  };
}

void PhysicsWorld::Step() {
  index.RefreshSolids();
  dynamics.Simulate(Clock::Delta());
  index.RaiseTriggers();
}

void PhysicsWorld::EndSteps() { dynamics.ShowBetweenSteps(Clock::StepFraction()); }

}  // namespace engine
