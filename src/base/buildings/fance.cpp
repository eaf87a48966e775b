#include "base/buildings/fance.h"

#include "base/buildings/chain_segment.h"
#include "base/doors/door.h"
#include "core/helpers/showing.h"
#include "core/save/records.h"
#include "core/save/sls.h"

namespace game {

BuildigInform& Fance::Record() const { return SLS::Data().Game.Fances.at(Index); }

void Fance::ShowFinished() {
  ChainSegment::ShowFinished();
  SetShown(door, true);
}

void Fance::WhenGrown() {
  // Its solid takes its place afresh, at full size.
  fance->SetActive(false);
  fance->SetActive(true);
}

}  // namespace game
