/*
 * Turns logs into boards over time and keeps both counts in the saved record. Deliverers add logs
 * through `TakeChunk`, the endless `Saw` routine trades one log for one board, and `HandOver`
 * sends boards off in batches while the hero stays. They all change the counts through `SetStock`
 * and then adjust the visible stacks themselves. `StartWork` restores the counts before the saw
 * starts, both for a mill loaded as built and for one just completed.
 */
#include "base/wood/saw_mill.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "base/buildings/payment.h"
#include "base/buildings/set_resourses.h"
#include "base/pickups/coin.h"
#include "base/pickups/flying_tokens.h"
#include "core/helpers/showing.h"
#include "core/save/game_data.h"
#include "core/save/records.h"
#include "core/save/sls.h"
#include "core/save/stored_value.h"
#include "engine/animation/animator.h"
#include "engine/scene/clock.h"
#include "engine/scene/template.h"
#include "player/workers/lumberjack.h"
#include "screens/tutorial/tutor.h"
#include "screens/tutorial/tutor_step.h"

namespace game {
namespace {

using engine::Clock;
using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::Vec3;

constexpr int kLogsPerStack = 10;
constexpr int kBoardsPerStack = 12;
constexpr float kSawPeriod = 0.3F;
constexpr float kSawSpeedPerLevel = 0.05F;
constexpr float kBatchInterval = 0.1F;

using Stacks = std::vector<Ref<Object>>;

/// The index of the stack that is being filled or emptied.
int TopStack(const Stacks& stacks, int stock, int per_stack) {
  // Thirty boards at 12 a stack give index 2, the third stack; larger stocks stay at the last one.
  // An empty list gives 0, which `ShowStack` then turns away.
  return std::max(std::min(stock / per_stack, static_cast<int>(stacks.size()) - 1), 0);
}

void ShowStack(const Stacks& stacks, int index, bool shown) {
  if (index < std::ssize(stacks)) SetShown(stacks[index], shown);
}

void ShowOnlyFirst(const Stacks& stacks, int count) {
  SetShown(stacks, false);
  ShowFirst(stacks, count);
}

}  // namespace

BuildigInform& SawMill::Record() const { return SLS::Data().Game.SawMile.at(indexMakers); }

void SawMill::WhenStarted() {
  Load(Preset::kKept);
  // Done before the early return, so that a mill completed later in the session already has its
  // upgraded speed.
  SetSawSpeed();
  if (!IsBuild) return;

  StartWork();
  const GameData& saved = SLS::Data().Game;
  const auto& hired = world == World::First ? saved.UpduteSawMillWorkerLevel : saved.UpduteSawMillWorkerLevelTwo;
  for (int i = 0; i < hired.Value(); ++i) SpawnLumberJack();
}

void SawMill::Complete() {
  // This flips each object, hiding some and revealing others, so a second pass would undo the
  // first.
  for (const auto& object : HideObjects) object->SetActive(!object->IsActiveSelf());
  SetShown(TurtnOnModel, true);
  SetShown(SetResourses, false);
  IsBuild = true;
  Record().IsBuild = true;
  StartWork();
  ShowStack(board, TopStack(board, curResBoard, kBoardsPerStack), true);
  RenewTrigger();
}

void SawMill::StartWork() {
  SetStock(Record().HasLog, Record().HasBoard);
  // Seven logs have a top index of 0, which as a count would show nothing; the second term keeps
  // one stack in view.
  ShowFirst(wood, std::max(TopStack(wood, curResWood, kLogsPerStack), curResWood > 0 ? 1 : 0));
  ShowOnlyFirst(board, TopStack(board, curResBoard, kBoardsPerStack));
  StartRoutine(Saw());
}

// Keeps the counts and the record equal. It does not write the save out; `HandOver` does that when
// it ends.
void SawMill::SetStock(int logs, int boards) {
  curResWood = logs;
  curResBoard = boards;
  Record().HasLog = logs;
  Record().HasBoard = boards;
}

void SawMill::SetSawSpeed() {
  // Level 3 takes 0.15 seconds off the period of 0.3, which halves it. From level 6 on nothing is
  // left of the period, and the limit is one log a frame.
  sawSpeed = static_cast<float>(SLS::Data().Game.UpduteSawMillLevel.Value()) * kSawSpeedPerLevel;
}

void SawMill::SpawnLumberJack() { lumberjack.SpawnUnder(*lumberSpawnPos).SawMill = this; }

int SawMill::TakeChunk(int load, const engine::Template<Coin>& token, Vec3 from) {
  const int chunk = PaymentChunk(load, load);
  ThrowToken(token, from, *PointWood);
  AddResourses(chunk);
  return chunk;
}

void SawMill::AddResourses(int i) {
  SetStock(curResWood + i, curResBoard);
  ShowOnlyFirst(wood, curResWood / kLogsPerStack);
}

void SawMill::FinishRes() const { Tutor::Complete(TutorStep::MoveToSawmill); }

Routine SawMill::Saw() {
  for (float clock = 0;;) {
    clock += Clock::Delta();
    // The first test keeps a stopped clock from sawing. The timer also runs while there are no
    // logs, so the first one after a long lull is sawn without a wait.
    if (Clock::Delta() > 0 && clock > kSawPeriod - sawSpeed && curResWood > 0) {
      clock = 0;
      SetStock(curResWood - 1, curResBoard + 1);
      ShowStack(board, TopStack(board, curResBoard, kBoardsPerStack), true);
      ShowStack(wood, TopStack(wood, curResWood, kLogsPerStack), false);
      ShowSawing(true);
    }
    if (curResWood <= 0) {
      ShowStack(wood, 0, false);
      ShowSawing(false);
    }
    co_await engine::NextFrame{};
  }
}

void SawMill::ShowSawing(bool sawing) const {
  ShowState(greender, sawing ? 1 : 0);
  ShowState(worker, sawing ? 1 : 0);
  if (sawing && worker) worker->SetFloat("SawSpeed", sawSpeed + 1);
}

void SawMill::GetLogs() {
  // The tutorial does not keep the player waiting for the saw.
  if (Tutor::IsAt(TutorStep::MakeBoards) || Tutor::IsAt(TutorStep::MakeBoardsWeaponShop)) {
    StoredValue<int>& carried = SLS::Data().Game.Wood;
    // The hero's whole load becomes boards at once, without passing through the log stock.
    SetStock(curResWood, curResBoard + carried.Value());
    carried.Set(0);
  }
  getPlayer = true;
  // A hero who steps out and back within one interval finds the old routine still running; a
  // second one would double the rate. `getPlayer` is set first because the loop ends as soon as it
  // is false.
  if (!getBoard.IsRunning()) getBoard = StartRoutine(HandOver());
}

Routine SawMill::HandOver() {
  while (getPlayer) {
    const int batch = PaymentChunk(curResBoard, curResBoard);
    // With nothing to give, it looks again each frame, so new boards go out while the hero waits.
    if (batch == 0) {
      co_await engine::NextFrame{};
      continue;
    }
    SetStock(curResWood, curResBoard - batch);
    // Thirty boards keep 30 / 12 + 1 = 3 stacks, in step with the index that `Saw` shows; an empty
    // stock keeps none.
    const int kept = curResBoard > 0 ? curResBoard / kBoardsPerStack + 1 : 0;
    for (int stack = kept; stack < std::ssize(board); ++stack) SetShown(board[stack], false);
    boardObj.Spawn(PointLog->Position(), PointLog->Rotation()).Fly(batch);
    co_await engine::Seconds{kBatchInterval};
  }
  SLS::Save();
}

void SawMiilChsr::PickUpLog() const { SetShown(log, true); }

void SawMiilChsr::Saw() const {
  // The particles play on until `DropBoard` stops them.
  SetPlaying(blood, true);
  SetShown(log, false);
}

void SawMiilChsr::PickUpBoard() const { SetShown(board, true); }

void SawMiilChsr::DropBoard() const {
  SetShown(board, false);
  SetPlaying(blood, false);
}

}  // namespace game
