/*
 * Drives a worker as a state machine: EachFrame runs one handler for the current State, and
 * handlers, wave events and the finder change it. A job goes from Idle through Move and Punch to
 * SetResouurses, and reaching the sawmill starts SetWood, which empties the load and returns him
 * to Idle. Subclasses supply the job's place, reach and poses. JobSpot is asked anew at each step,
 * so a job that vanishes never needs to be announced.
 */
#include "player/workers/worker.h"

#include "base/buildings/payment.h"
#include "base/pickups/coin.h"
#include "base/wood/saw_mill.h"
#include "core/game/game_c.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "engine/navigation/agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "player/upgrade_math.h"
#include "player/workers/job_finder.h"
#include "screens/hud/menu_ui.h"

namespace game {
namespace {

using engine::Chance;
using engine::Ref;
using engine::Routine;
using engine::Vec3;

/// He counts as home within a distance that is drawn from this range.
constexpr float kHomeNear = 0.1F;
constexpr float kHomeFar = 1;

}  // namespace

void Worker::WhenStarted() {
  // Read before the first UpduteWorker, which changes the agent's speed.
  moveSpeed = agent->Speed();
  startPos = Position();
  GameScene::StartWaveAction.Add(this, &Worker::MoveToHome);
  GameScene::FinishWaveAction.Add(this, &Worker::MoveToFarm);
  UpgradeEvent().Add(this, &Worker::UpduteWorker);
  UpduteWorker();
}

void Worker::WhenDisabled() {
  GameScene::StartWaveAction.Remove(this, &Worker::MoveToHome);
  GameScene::FinishWaveAction.Remove(this, &Worker::MoveToFarm);
  if (MenuUI::Instance) UpgradeEvent().Remove(this, &Worker::UpduteWorker);
}

// Starts from moveSpeed, not the agent's present speed, so repeated calls don't add up: 4 with 50
// percent is 6 each time. It also ends the standstill that a path check imposes.
void Worker::UpduteWorker() { agent->SetSpeed(WithBonus(moveSpeed, SpeedBonusPercent())); }

void Worker::SetResourses(int res) {
  // With the job forgotten, JobSpot is empty, and Work moves on to the load in its next call.
  Finder().ForgetJob();
  resourses += res;
}

void Worker::MoveToHome() {
  if (IsFree()) State = LumberJackState::MoveToHome;
}

void Worker::MoveToFarm() {
  if (IsFree()) Halt();
}

void Worker::TakeJob(Vec3 destination) {
  agent->SetDestination(destination);
  State = LumberJackState::Move;
  UpduteWorker();
}

void Worker::Halt() {
  agent->Stop();
  State = LumberJackState::Idle;
}

void Worker::EachFrame() {
  switch (State) {
    case LumberJackState::Idle:
      return Wait();
    case LumberJackState::Move:
      return WalkToJob();
    case LumberJackState::Punch:
      return Work();
    case LumberJackState::SetResouurses:
      return CarryLoad();
    case LumberJackState::MoveToHome:
      return WalkHome();
  }
}

void Worker::Wait() {
  SetMotion(kStanding);
  if (InBattle()) return;
  // A job that a wave interrupted is resumed if it still exists. Otherwise StartFind is called
  // every frame, which does nothing while a search runs.
  if (const auto spot = JobSpot()) return TakeJob(*spot);
  Finder().StartFind();
}

void Worker::WalkToJob() {
  const auto spot = JobSpot();
  if (!spot) return Halt();
  ShowWalk();
  if (engine::Distance(Position(), *spot) < Reach()) State = LumberJackState::Punch;
}

void Worker::Work() {
  agent->Stop();
  if (JobSpot()) return ShowWork();
  State = resourses > 0 ? LumberJackState::SetResouurses : LumberJackState::Idle;
}

void Worker::CarryLoad() {
  // The load is kept when a battle stops him.
  if (InBattle()) return Halt();
  Finder().StopFind();
  agent->SetDestination(SawMill->MoveLumberJackPosition->Position());
  SetMotion(kWalking);
}

void Worker::WalkHome() {
  Finder().StopFind();
  agent->SetDestination(startPos);
  const bool home = engine::Distance(Position(), startPos) < Chance().Range(kHomeNear, kHomeFar);
  // Only the pose depends on the distance; the agent keeps startPos as its goal either way.
  SetMotion(home ? kStanding : kWalking);
}

void Worker::WhenEntered(engine::Collider& other) {
  auto* sawMill = other.Sibling<game::SawMill>();
  // One unloading at a time: touching the mill again while SetWood runs starts no second one.
  if (sawMill && !SetMoneyCor.IsRunning()) SetMoneyCor = StartRoutine(SetWood(sawMill));
}

Routine Worker::SetWood(Ref<game::SawMill> sawMill) {
  State = LumberJackState::SetResouurses;
  while (resourses > 0) {
    // TakeChunk reports how much it took. With a load of 7, a chunk of 5 leaves 2 for the next
    // round.
    resourses -= sawMill->TakeChunk(resourses, wood, Position());
    co_await engine::Seconds{kPaymentInterval};
  }
  sawMill->FinishRes();
  // During a battle the state is left as it is, so that a walk home isn't cut short by Halt.
  if (InBattle()) co_return;
  Finder().StartFind();
  Halt();
}

void Worker::SetMotion(Motion motion) const { ShowState(animator, motion); }

}  // namespace game
