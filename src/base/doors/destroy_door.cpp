/*
 * Tracks how many boards of a barrier stand, and keeps the boards, the save and the repair spot in
 * step. Damage wears down one board at a time, and payments add up until `Fix` restores them all.
 * Both paths end in `SetStanding`, which renews the health, updates the flag and saves. Wave and
 * menu events are heard only while the component is enabled.
 */
#include "base/doors/destroy_door.h"

#include <algorithm>

#include "base/doors/door.h"
#include "base/doors/door_fixer.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/physics/body.h"
#include "player/upgrade_math.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/offers.h"
#include "screens/upgrades/worker_screens.h"
#include "services/adverts/ads_helper.h"

namespace game {
namespace {

constexpr float kKnockForce = 100;

}  // namespace

// Must run before `Restore`, which puts the board back under this parent at this local transform.
void DoorBoard::Init() {
  start = Owner().Parent();
  place_ = Owner().Local();
}

void DoorBoard::AddForce() const {
  Owner().Detach();
  // The body stops being kinematic first, since a kinematic one does not respond to forces.
  rb->SetKinematic(false);
  rb->AddForce(kKnockForce * Owner().Forward());
}

void DoorBoard::Restore() const {
  rb->SetKinematic(true);
  // The saved transform is relative to the parent, so the parent has to be back before it is
  // applied.
  if (Owner().Parent() != start.Get()) Owner().SetParent(*start);
  Owner().SetLocal(place_);
  SetActive(true);
}

void DestroyDoor::WhenStarted() {
  UpduteHp();
  curentBoardBDestroy = std::clamp(SLS::Data().Game.DefanceDoor.at(Door->Index), 0, BoardCount());
  IsDestroy = curentBoardBDestroy == 0;
  for (int i = 0; i < BoardCount(); ++i) {
    boards[i]->Init();
    // Boards fall from the end, so with 3 of 5 saved, indexes 0 to 2 stay and 3 and 4 are hidden.
    boards[i]->SetActive(i < curentBoardBDestroy);
  }
  SetShown(fixing_spot, curentBoardBDestroy < BoardCount());
  // One missing board is enough here, whereas `CheckDestroy` waits for two after a wave.
  if (curentBoardBDestroy < BoardCount()) ShowMarker();
}

void DestroyDoor::WhenEnabled() {
  GameScene::FinishWaveAction.Add(this, &DestroyDoor::CheckDestroy);
  GameScene::StartWaveAction.Add(this, &DestroyDoor::DisablePanel);
  Menu().FixAllDoor->FixDoor.Add(this, &DestroyDoor::Fix);
  Menu().DoorUI->UpduteDoorEvent.Add(this, &DestroyDoor::UpduteHp);
}

void DestroyDoor::WhenDisabled() {
  GameScene::FinishWaveAction.Remove(this, &DestroyDoor::CheckDestroy);
  GameScene::StartWaveAction.Remove(this, &DestroyDoor::DisablePanel);
  if (!MenuUI::Instance) return;
  Menu().FixAllDoor->FixDoor.Remove(this, &DestroyDoor::Fix);
  Menu().DoorUI->UpduteDoorEvent.Remove(this, &DestroyDoor::UpduteHp);
}

// No separate maximum is kept, so an upgrade also refills the board that is being hit.
void DestroyDoor::UpduteHp() { curHp = WithBonus(baseHp, static_cast<float>(SLS::Data().Game.UpduteDoor.Value())); }

void DestroyDoor::SetDamag(int i) {
  curHp -= static_cast<float>(i);
  if (curHp > 0 || curentBoardBDestroy == 0) return;
  // One hit fells at most one board: at 10 health a hit of 25 loses the other 15, because
  // `SetStanding` starts the next board at full health.
  boards[curentBoardBDestroy - 1]->AddForce();
  SetStanding(curentBoardBDestroy - 1);
}

void DestroyDoor::SetBoard(int j) {
  curBoardResourses += j;
  ShowNumber(cost, Need());
  if (Need() > 0) return;
  RequestInterstitial("fix_door");
  Fix();
}

void DestroyDoor::Fix() {
  curBoardResourses = 0;
  for (const auto& plank : boards) plank->Restore();
  DisablePanel();
  ShowNumber(cost, FixCost);
  SetStanding(BoardCount());
}

void DestroyDoor::SetStanding(int count) {
  UpduteHp();
  curentBoardBDestroy = count;
  IsDestroy = count == 0;
  SetShown(fixing_spot, count < BoardCount());
  SLS::Data().Game.DefanceDoor.at(Door->Index) = count;
  SLS::Save();
}

void DestroyDoor::CheckDestroy() {
  if (curentBoardBDestroy < BoardCount() - 1) ShowMarker();
}

void DestroyDoor::DisablePanel() { SetShown(marker, false); }

void DestroyDoor::ShowMarker() const {
  SetShown(marker, true);
  ShowNumber(cost, Need());
}

bool DestroyDoor::Blocks() const { return !IsDestroy && !Door->IsOpen; }

}  // namespace game
