/*
 * Runs a house that is paid for in instalments, takes in farmers up to a limit and earns coins for
 * each one inside. Farmers it cannot take go on the level's waiting list, and finishing or
 * repairing the house sends those on the list to its door. Payments, the number of workers and the
 * built flag are kept in the house's record, from which the start restores them.
 */
#include "base/buildings/fermer_house.h"

#include <fmt/core.h>
#include <string>

#include "base/buildings/repairable_building.h"
#include "base/pickups/plus.h"
#include "core/audio/sound_collection.h"
#include "core/audio/sound_manager.h"
#include "core/helpers/not_supported.h"
#include "core/helpers/ref_list.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/save/records.h"
#include "core/save/sls.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "engine/ui/text.h"
#include "player/workers/fermer.h"
#include "player/workers/fermer_spawner.h"
#include "screens/hud/fermer_counters.h"
#include "screens/hud/menu_ui.h"
#include "screens/tutorial/tutor.h"
#include "screens/tutorial/tutor_step.h"
#include "services/adverts/ads_helper.h"
#include "services/analytics/analytics_helper.h"

namespace game {
namespace {

using engine::Clock;
using engine::Object;

constexpr float kIncomeSeconds = 5;
constexpr float kLabelHeight = 10;

/// Lets the next farmer come at once.
void HurryFarmer(float waited) {
  const auto spawner = RunningLevel()->FermerSpawner;
  if (!spawner) return;
  spawner->WaitingTimer = waited;
  spawner->Timer = FermerSpawner::kCountdownSeconds;
}

void FinishHotelStep() {
  RunningLevel()->Tutor->FinishStep();
  HurryFarmer(2 * FermerSpawner::kPeaceSeconds);
  for (const int level : {2, 3, 4}) SLS::Data().Game.StartButtonConditions[level] = true;
  SLS::Save();
}

}  // namespace

BuildigInform& FermerHouse::Record() const { return SLS::Data().Game.Hotels.at(Index); }

void FermerHouse::WhenStarted() {
  IsBuild = Record().IsBuild;
  curCost = Record().HasMoney;
  CurWorkers = Record().Workers;
  ShowWorkers();
  if (IsBuild) {
    ShowFinished();
  } else {
    SetShown(model, false);
    SetShown(RepairPanel, true);
  }
  LoadHealth();
  Register();
}

void FermerHouse::Register() {
  // Runs both at the start and on completion, so that the level's totals and the farmer panel
  // follow the new state.
  Enlist(RunningLevel()->FermerHouses, *this);
  RunningLevel()->CalculateFermerHouse();
  Menu().FermerIcon->UpdutePanel();
}

void FermerHouse::ShowFinished() {
  SetShown(HideObjects, false);
  SetShown(RepairPanel, false);
  SetShown(model, true);
  SetShown(RunningLevel()->FermerSpawner, true);
  // This is the overload without an argument: it calls the waiting farmers over and takes no
  // payment.
  Build();
}

void FermerHouse::ShowCondition() {
  if (!IsBuild) return;
  SetShown(DestroyParticles, curHp <= 0);
  if (curHp < Hp) ShowFirst(DestroyParticles, 1);
  // A house at zero health hides its count of workers. One not yet built returns early and keeps
  // what `WhenStarted` showed.
  SetShown(workersPanel, curHp > 0);
}

void FermerHouse::ShowWorkers() {
  if (text) text->text = fmt::format("{}/{}", CurWorkers, Max);
  Full = CurWorkers >= Max;
}

// Payments arrive through `AddRepair` instead, so the inherited way of paying is refused.
void FermerHouse::Build(int /*i*/) { NotSupported("Build"); }

void FermerHouse::Build() const {
  const auto level = RunningLevel();
  if (!level) return;
  for (const auto& farmer : level->WaitingFermers) {
    if (!farmer) continue;
    // One who waits inside the trigger has to enter it anew.
    auto& collider = farmer->Owner().Require<engine::Collider>();
    collider.SetEnabled(false);
    // The target changes while the collider is off, so the farmer is already bound for this door
    // when he enters the trigger again.
    farmer->MoveNewTarget(*Door);
    collider.SetEnabled(true);
  }
}

void FermerHouse::AddRepair(int i) {
  // One call serves two purposes: tokens repair a finished house, but pay toward an unfinished
  // one.
  if (IsBuild) return RepairableBuilding::AddRepair(i);
  curCost += i;
  Record().HasMoney = curCost;
  ShowBoardsMissing();
  if (curCost >= costPrice) Complete();
}

void FermerHouse::Complete() {
  RequestInterstitial("build");
  ReportPurchase("fermer_house", Owner().Name());
  // `Finish` also calls this class's `ShowFinished`, so the waiting farmers set off before the
  // tutorial step is handled.
  Finish();
  if (Tutor::IsAt(TutorStep::BuildHotel)) FinishHotelStep();
  if (Index == 0) HurryFarmer(FermerSpawner::kPeaceSeconds);
  Register();
}

void FermerHouse::WhenRepaired() {
  RequestInterstitial("build");
  Build();
  RunningLevel()->CalculateFermerHouse();
}

void FermerHouse::SetPowered(bool powered) {
  SetShown(Light, powered);
  SetShown(NoEnergy, !powered);
  // Power has its own flag here and leaves `IsDestroy` alone. A house without power therefore
  // still takes farmers in, but earns nothing.
  noEnergy = !powered;
}

void FermerHouse::ToHouse(Object& obj, Fermer& fermer) {
  auto& waiting = RunningLevel()->WaitingFermers;
  if (CurWorkers >= Max || IsDestroy || !IsBuild) {
    Enlist(waiting, fermer);
    return;
  }
  PlaySound(SoundCollection::Thank_You);
  // The count is reported before it goes up, so the third farmer in house 0 appears as "house
  // 0_2".
  ReportRescue("save_fermer", fmt::format("house {}_{}", Index, CurWorkers));
  Record().Workers = ++CurWorkers;
  ShowWorkers();
  // He leaves the waiting list before his object is destroyed, so that `Build` does not try to
  // send him to a door again.
  Unlist(waiting, fermer);
  obj.Destroy();
  SLS::Save();
  ++Menu().FermerIcon->Curent;
  Menu().FermerIcon->UpdutePanel();
}

void FermerHouse::EachFrame() {
  timer += Clock::Delta();
  // The timer runs on while income is blocked, so after a long block the first payment comes on
  // the next frame. Otherwise three workers bring 3 coins about every five seconds.
  if (timer <= kIncomeSeconds || CurWorkers <= 0 || IsDestroy || noEnergy) return;
  timer = 0;
  if (plus) plus.Spawn(Position() + kLabelHeight * engine::kUp).StartMove(std::to_string(CurWorkers), true);
  SLS::Data().Game.Coins.Add(CurWorkers);
}

}  // namespace game
