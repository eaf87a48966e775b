/*
 * Chooses a worker's next node among the candidates offered to it. One passes if it is of the
 * wanted kind, not exhausted, and the agent can reach its `BotPoint`, the same point that `Accept`
 * returns.
 */
#include "base/wood/tree_finder.h"

#include "base/wood/car_gear.h"
#include "base/wood/resours_object.h"
#include "base/wood/tree.h"
#include "engine/navigation/agent.h"
#include "engine/scene/clock.h"
#include "player/workers/lumberjack.h"
#include "player/workers/worker.h"

namespace game {

using engine::Chance;
using engine::Object;
using engine::Vec3;

Worker& TreeFinder::Seeker() const { return *lumberjack; }

void TreeFinder::Consider(Object& candidate) {
  const auto* node = candidate.Get<game::ResoursObject>();
  if (!node || node->IsDestroy || full) return;
  const bool wanted = tree ? candidate.Get<Tree>() != nullptr : candidate.Get<CarGear>() != nullptr;
  if (!wanted || !agent->CanReach(node->BotPoint->Position())) return;
  // The kind is drawn again only after a candidate has passed, so the draw affects later
  // candidates and not this one.
  tree = Chance().Range(0, 2) == 1;
  Try(candidate, node->BotPoint->Position());
}

Vec3 TreeFinder::Accept(Object& candidate) {
  ResoursObject = candidate.Get<game::ResoursObject>();
  return ResoursObject->BotPoint->Position();
}

}  // namespace game
