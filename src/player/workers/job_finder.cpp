/*
 * Searches for a job by growing a trigger sphere and testing the path to what enters it. Sweep
 * widens the sphere, WhenEntered passes a touched object to Consider, and Try starts CheckPath for
 * it. The handles find and checkFind keep this to one search and one check at a time. An accepted
 * job ends the search and goes to the worker through TakeJob.
 */
#include "player/workers/job_finder.h"

#include "engine/navigation/agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "player/workers/worker.h"

namespace game {
namespace {

using engine::Clock;
using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::Vec3;

constexpr float kFirstRadius = 5;
constexpr float kLastRadius = 70;
constexpr float kSweepSpeed = 8;
constexpr float kCheckSeconds = 0.2F;

/// How near to its goal a path has to end.
constexpr float kPathTolerance = 1;

}  // namespace

void JobFinder::StartFind() {
  if (find.IsRunning()) return;
  finder->SetRadius(kFirstRadius);
  // What is within the first radius already has to enter anew.
  finder->SetEnabled(false);
  finder->SetEnabled(true);
  ForgetJob();
  find = StartRoutine(Sweep());
}

void JobFinder::StopFind() {
  if (!find.IsRunning()) return;
  finder->SetRadius(0);
  find.Stop();
}

Routine JobFinder::Sweep() {
  while (Seeker().IsFree()) {
    if (!checkFind.IsRunning()) {
      // Growing from 5 to 70 at 8 a second takes about 8 seconds; the sphere then starts again
      // from 0. It holds its size while a path is being checked.
      const float radius = finder->Radius() + kSweepSpeed * Clock::Delta();
      finder->SetRadius(radius > kLastRadius ? 0 : radius);
    }
    co_await engine::NextFrame{};
  }
}

void JobFinder::WhenEntered(engine::Collider& other) {
  if (find.IsRunning() && !checkFind.IsRunning()) Consider(other.Owner());
}

void JobFinder::Try(Object& candidate, Vec3 goal) { checkFind = StartRoutine(CheckPath(candidate, goal)); }

// Speed 0 keeps the worker in place while the agent works out the path. UpduteWorker restores the
// speed before any exit, or he would stay frozen.
Routine JobFinder::CheckPath(Ref<Object> candidate, Vec3 goal) {
  agent->SetSpeed(0);
  agent->SetDestination(goal);
  co_await engine::Seconds{kCheckSeconds};
  Seeker().UpduteWorker();

  // A wave may have called the search off meanwhile.
  if (!find.IsRunning()) co_return;
  // The candidate may have been destroyed during the wait. A path that ends 0.6 from the goal
  // passes; one that stops 3 short, as at a wall, is refused.
  if (candidate && agent->RemainingDistance() > 0 && engine::Distance(agent->PathEnd(), goal) < kPathTolerance) {
    StopFind();
    Seeker().TakeJob(Accept(*candidate));
  } else {
    agent->Stop();
  }
}

}  // namespace game
