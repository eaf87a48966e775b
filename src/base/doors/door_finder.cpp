/*
 * Filters repair spots for a job search: a candidate must carry a DoorFixer and have its barrier
 * within the agent's reach, and the accepted one is kept in DestroyD.
 */
#include "base/doors/door_finder.h"

#include "base/doors/destroy_door.h"
#include "base/doors/door_fixer.h"
#include "engine/navigation/agent.h"
#include "player/workers/repair_man.h"
#include "player/workers/worker.h"

namespace game {

using engine::Object;
using engine::Vec3;

Worker& DoorFinder::Seeker() const { return *repairMan; }

void DoorFinder::Consider(Object& candidate) {
  if (DoorFixer && !DoorFixer->DestroyDoor->IsDestroy) return;
  // Qualified, because the member DoorFixer hides the class name here.
  const auto* fixer = candidate.Get<game::DoorFixer>();
  if (!fixer) return;
  const Vec3 door = fixer->DestroyDoor->Position();
  if (agent->CanReach(door)) Try(candidate, door);
}

Vec3 DoorFinder::Accept(Object& candidate) {
  DestroyD = candidate.Get<game::DoorFixer>();
  return DestroyD->WorkSpot();
}

}  // namespace game
