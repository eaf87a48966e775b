/*
 * Steers the agent to its target's current position anew each frame.
 */
#include "base/food/chicken_follow.h"

#include "engine/navigation/agent.h"

namespace game {

void ChickenFollow::EachFrame() {
  if (!followTarget) return Owner().Destroy();
  agent->SetDestination(followTarget->Position());
}

}  // namespace game
