/*
 * Supplies the lumberjack's side of the worker's cycle. Everything hangs on
 * treeFinder->ResoursObject: JobSpot reports its place, ShowWork turns him to it, and Punch
 * strikes it. Once that object is gone or destroyed, JobSpot returns nothing and the base class
 * moves on.
 */
#include "player/workers/lumberjack.h"

#include <optional>

#include "base/wood/car_gear.h"
#include "base/wood/resours_object.h"
#include "base/wood/tree_finder.h"
#include "core/save/sls.h"
#include "engine/scene/event.h"
#include "player/targeting.h"
#include "player/workers/job_finder.h"
#include "screens/hud/menu_ui.h"
#include "screens/upgrades/worker_screens.h"

namespace game {

using engine::Vec3;

void Lumberjack::Punch() {
  // The animation can still send its blow after the job was forgotten, hence the check.
  if (const auto node = treeFinder->ResoursObject) node->Bit(1, Position() + ResoursObject::kLabelOffset, Owner());
}

JobFinder& Lumberjack::Finder() const { return *treeFinder; }

engine::Event<>& Lumberjack::UpgradeEvent() const { return Menu().SawMillUISecond->Updute; }

float Lumberjack::SpeedBonusPercent() const {
  // With a step of 5 and a saved value of 3 he walks 15 percent faster.
  return Menu().SawMillUISecond->WorkerUpduteStep * static_cast<float>(SLS::Data().Game.UpduteSawMillWorker.Value());
}

std::optional<Vec3> Lumberjack::JobSpot() const {
  const auto node = treeFinder->ResoursObject;
  if (!node || node->IsDestroy) return std::nullopt;
  return node->Position();
}

// Needs a current job: the node is used unchecked, which holds because Worker::Work calls this
// only after JobSpot gave a place.
void Lumberjack::ShowWork() {
  const ResoursObject& node = *treeFinder->ResoursObject;
  SetMotion(node.Sibling<CarGear>() ? kCranking : kStriking);
  TurnLevelToward(Owner(), node.Position());
}

}  // namespace game
