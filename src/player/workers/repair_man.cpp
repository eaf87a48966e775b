/*
 * Handles the repairman's rescue and his work at doors. The saved flag decides at the start
 * whether he waits as a captive or stands at home with the cage open. SaveRepairMan changes the
 * one into the other during play. At work, DoorFinder->DestroyD is the job that JobSpot, ShowWork
 * and Punch share.
 */
#include "player/workers/repair_man.h"

#include <optional>

#include "base/captives/cage.h"
#include "base/doors/destroy_door.h"
#include "base/doors/door_finder.h"
#include "base/doors/door_fixer.h"
#include "core/audio/sound_collection.h"
#include "core/audio/sound_manager.h"
#include "core/helpers/showing.h"
#include "core/save/sls.h"
#include "engine/navigation/agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/event.h"
#include "player/workers/job_finder.h"
#include "player/workers/worker.h"
#include "screens/hud/menu_ui.h"
#include "screens/tutorial/tutor.h"
#include "screens/upgrades/worker_screens.h"
#include "services/analytics/analytics_helper.h"

namespace game {

using engine::Vec3;

void RepairMan::WhenStarted() {
  Save = SLS::Data().Game.SaveRepaidMan.at(index);
  Worker::WhenStarted();
  // Has to follow the base call, which sets startPos to where he stands now, the place of his
  // captivity.
  startPos = start->Position();
  SetShown(help, !Save);
  if (!Save) return;

  C->SetEnabled(true);
  OpenCage(destroyObjects);
  Owner().SetPosition(startPos);
}

void RepairMan::SaveRepairMan() {
  // The flag goes into the save as well as the member: IsFree reads the member now, and
  // WhenStarted reads the save next time.
  SLS::Data().Game.SaveRepaidMan.at(index) = true;
  PlaySound(SoundCollection::Thank_You);
  SetShown(help, false);
  Save = true;
  agent->SetDestination(startPos);
  SetMotion(kWalking);
  // He stays in this state until a finished wave calls MoveToFarm, which now heeds him because
  // Save is true.
  State = LumberJackState::MoveToHome;
  Tutor::PointAt(nullptr);
  ReportRescue("repair_man", "repair_man");
}

void RepairMan::Punch() {
  // A place from JobSpot also proves that DestroyD is set and live, so the chain can be followed.
  if (JobSpot()) DoorFinder->DestroyD->DestroyDoor->SetBoard(1);
}

JobFinder& RepairMan::Finder() const { return *DoorFinder; }

engine::Event<>& RepairMan::UpgradeEvent() const { return Menu().DoorUI->UpduteDoorRepairEvent; }

float RepairMan::SpeedBonusPercent() const {
  return Menu().DoorUI->WorkerUpduteStep * static_cast<float>(SLS::Data().Game.UpduteDoorRepair.Value());
}

std::optional<Vec3> RepairMan::JobSpot() const {
  const auto fixer = DoorFinder->DestroyD;
  if (!fixer || !fixer->IsLive()) return std::nullopt;
  return fixer->WorkSpot();
}

void RepairMan::ShowWalk() {
  Worker::ShowWalk();
  if (Body) Body->SetLocalRotation(engine::kNoRotation);
}

void RepairMan::ShowWork() {
  SetMotion(kStriking);
  // He takes the rotation of the job object itself instead of turning toward its position.
  Owner().SetRotation(DoorFinder->DestroyD->Rotation());
}

}  // namespace game
