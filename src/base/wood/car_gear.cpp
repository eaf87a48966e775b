/*
 * Runs a wreck through a cycle of hits, exhaustion and timed refill. Each hit throws a token and
 * prolongs the spin of the valve, which runs in its own routine. `IsDestroy` turns hits away from
 * the last blow until `Restart` has refilled the count.
 */
#include "base/wood/car_gear.h"

#include "base/pickups/flying_tokens.h"
#include "core/helpers/showing.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "player/workers/lumberjack.h"

namespace game {
namespace {

using engine::Clock;
using engine::Object;
using engine::Routine;
using engine::Vec3;

constexpr float kSpinSecondsPerHit = 1.1F;
constexpr float kSpinSpeed = 50;

}  // namespace

void CarGear::WhenStarted() {
  resourses = maxRes;
  SetShown(progress, false);
  ShowNumber(progressCount, resourses);
}

bool CarGear::Bit(int damag, Vec3 /*sPos*/, Object& transform) {
  // Two can work one car, and the slower one's blow may land after it has run dry.
  if (IsDestroy) return true;

  SetShown(progress, true);
  ShowState(animator, kWorked);
  // Time adds up in one routine: a second hit half a second after the first leaves 1.1 - 0.5 + 1.1
  // = 1.7 seconds. Two routines at once would spin the valve twice as fast.
  timeRotate += kSpinSecondsPerHit;
  if (!rotate.IsRunning()) rotate = StartRoutine(Rotate());
  resourses -= damag;
  ShowNumber(progressCount, resourses);
  gear.Spawn(spawnPos->Position(), spawnPos->Rotation()).Move(cost, !transform.Get<Lumberjack>());
  if (resourses > 0) return false;

  SetShown(arrow, false);
  ShowState(animator, kEmpty);
  IsDestroy = true;
  StartRoutine(Restart());
  return true;
}

void CarGear::ExitMining() {
  if (!IsDestroy) ShowState(animator, kFull);
  // The unused time stays in `timeRotate` and is added to by the next hit.
  rotate.Stop();
}

Routine CarGear::Rotate() {
  while (timeRotate > 0) {
    if (valve) valve->Rotate(engine::kUp, kSpinSpeed * Clock::Delta());
    timeRotate -= Clock::Delta();
    co_await engine::NextFrame{};
  }
}

Routine CarGear::Restart() {
  SetColliderEnabled(false);
  // A `restartTime` of 0 skips the loop, so the division never meets a zero.
  for (float elapsed = 0; elapsed < restartTime; elapsed += Clock::Delta()) {
    if (fill) fill->fill = elapsed / restartTime;
    co_await engine::NextFrame{};
  }
  SetShown(progress, false);
  SetColliderEnabled(true);
  resourses = maxRes;
  ShowState(animator, kFull);
  IsDestroy = false;
}

}  // namespace game
