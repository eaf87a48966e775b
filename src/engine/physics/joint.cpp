/*
 * Passes a joint's switching on or off to the dynamics' list of changed objects.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics_world.h"

namespace engine {

void Joint::Changed() { PhysicsWorld::Current().dynamics.Reconsider(Owner()); }

}  // namespace engine
