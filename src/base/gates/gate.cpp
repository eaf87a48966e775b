/*
 * Opens a gate by one of two paths. Payments lead through Build to Complete, which records the
 * opening, adds the spawn points and starts ShowFire to play the blasts and remove the gate. A
 * gate already built at the start gets the same lasting results at once, without the show, and
 * withdraws.
 */
#include "base/gates/gate.h"

#include <fmt/core.h>

#include "base/buildings/building.h"
#include "base/buildings/set_resourses.h"
#include "base/gates/gate_pieces.h"
#include "core/camera/camera_mover.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/save/records.h"
#include "core/save/sls.h"
#include "enemies/spawning/spawner.h"
#include "screens/tutorial/tutor.h"
#include "screens/tutorial/tutor_step.h"
#include "services/adverts/ads_helper.h"
#include "services/analytics/analytics_helper.h"

namespace game {
namespace {

using engine::Routine;

constexpr float kFuseSeconds = 1;
constexpr float kBlastInterval = 0.2F;
constexpr float kTourWait = 1;

}  // namespace

BuildigInform& Gate::Record() const { return SLS::Data().Game.FireFance.at(Index); }

void Gate::WhenStarted() {
  HasToBuild = SavedProgress();
  // A gate with nothing left to pay counts as built, even if its flag was not set.
  if (NeedToBuild() <= 0) Record().IsBuild = true;
  Load(Preset::kIgnored);
  if (!IsBuild) return;

  SetShown(fogOfWar, false);
  SetShown(showObjects, true);
  AddSpawnPoints();
  WhenOpened();
  // Last, because it destroys or deactivates this object.
  Withdraw();
}

void Gate::Build(int i) {
  if (Saves()) return Building::Build(i);
  // An unsaved gate keeps its progress in memory alone: at a cost of 10 with 7 paid, 3 more
  // complete it.
  HasToBuild += i;
  if (HasToBuild >= BuildCost) Complete();
}

void Gate::Complete() {
  IsBuild = true;
  if (Index > 1) RequestInterstitial("build");
  ReportPurchase("destroy_fance", fmt::format("{} {}", UnlockName(), Index));
  AddSpawnPoints();
  SetShown(arrow, true);
  SetShown(SetResourses, false);
  if (Saves()) {
    // Saved before the show, so leaving the game during the blasts does not close the gate again.
    Record().IsBuild = true;
    SLS::Save();
  }
  StartRoutine(ShowFire());
  WhenOpened();
  if (Index == 0) Tutor::Complete(TutorStep::OpenFirstFance);
  if (Index == 1) Tutor::Complete(TutorStep::OpenSecondFireFance);
}

void Gate::AddSpawnPoints() const {
  for (const auto& point : newSpawnPoints) RunningLevel()->SpawnersPoints.at(world).SpawnEnemyPoints.push_back(point);
}

Routine Gate::ShowFire() {
  co_await engine::Seconds{kFuseSeconds};
  if (fogOfWar) fogOfWar->Hide();
  for (const auto& piece : fireFanceParts) {
    // An inactive piece does not explode, but its interval still passes.
    if (piece->IsActive()) piece->Explosion();
    co_await engine::Seconds{kBlastInterval};
  }
  SetShown(showObjects, true);
  Tutor::Complete({TutorStep::OpenTrainFireFance, TutorStep::OpenDinamitFourFireFance, TutorStep::OpenFiveFirefance});
  if (showObject) RunningLevel()->Camera->ShowObject({showObject}, false, true, kTourWait);
  SetShown(HideObjects, false);
  Owner().Destroy();
}

void UndergroundDoor::WhenOpened() {
  for (const auto& nest : spawners) nest->StartSpawn();
}

}  // namespace game
