/*
 * Keeps what all paid buildings share: progress, the built flag and the objects that show them.
 * `Load` reads the record at the start, `Build` adds payments to it, and a full payment leads to
 * the subclass's `Complete`, which can call `Finish` to mark, show and save the result.
 */
#include "base/buildings/building.h"

#include "base/buildings/set_resourses.h"
#include "core/helpers/not_supported.h"
#include "core/helpers/showing.h"
#include "core/save/records.h"
#include "core/save/sls.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"

namespace game {

void Building::SetDamag(int /*damag*/) { NotSupported("SetDamag"); }

void Building::AddRepair(int /*i*/) { NotSupported("AddRepair"); }

int Building::NeedToRapire() const { NotSupported("NeedToRapire"); }

void Building::Build(int i) {
  HasToBuild += i;
  // This changes the record but requests no save; `Finish` does that.
  SavedProgress() = HasToBuild;
  if (HasToBuild >= BuildCost) Complete();
}

BuildigInform& Building::Record() const { return SLS::Data().Game.Buildings.at(Index); }

void Building::Load(Preset preset) {
  // A built record always counts, while the level's own mark counts only with `kKept`.
  IsBuild = Record().IsBuild || (IsBuild && preset == Preset::kKept);
  HasToBuild = SavedProgress();
  if (IsBuild) ShowFinished();
  RefreshDropPoint();
}

void Building::ShowFinished() {
  SetShown(HideObjects, false);
  SetShown(TurtnOnModel, true);
  SetShown(SetResourses, false);
}

void Building::Finish() {
  IsBuild = true;
  ShowFinished();
  Record().IsBuild = true;
  SLS::Save();
}

void Building::RefreshDropPoint() const {
  if (SetResourses) SetResourses->Init();
}

void Building::ShowPower(bool powered) {
  SetShown(Light, powered);
  SetShown(NoEnergy, !powered);
  IsDestroy = !powered;
}

void Building::SetTriggerEnabled(bool enabled) const {
  for (const auto& component : Owner().Components()) {
    auto* collider = dynamic_cast<engine::Collider*>(component.get());
    // Solid colliders stay as they are, so the building keeps blocking the way.
    if (collider && collider->IsTrigger()) collider->SetEnabled(enabled);
  }
}

void Building::RenewTrigger() const {
  SetTriggerEnabled(false);
  SetTriggerEnabled(true);
}

}  // namespace game
