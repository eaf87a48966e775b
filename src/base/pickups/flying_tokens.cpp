/*
 * Animates three kinds of object on their way to the resource bar. Boards fly there straight away,
 * while logs and gears are first tossed by physics for a second and then steered. Credit goes to
 * the saved game on arrival, except for a gear that is not the hero's, which is credited at once,
 * and a log, which credits nothing. The counter's position is looked up again on every frame of a
 * flight.
 */
#include "base/pickups/flying_tokens.h"

#include "base/pickups/coin.h"
#include "base/pickups/counter_flight.h"
#include "core/save/sls.h"
#include "engine/physics/body.h"
#include "engine/scene/clock.h"
#include "engine/ui/text.h"
#include "screens/hud/coins_form.h"
#include "screens/hud/menu_ui.h"

namespace game {
namespace {

using engine::Chance;
using engine::Clock;
using engine::Routine;
using engine::Vec3;

constexpr float kBoardReach = 2;
constexpr float kBoardScale = 0.8F;
constexpr float kBoardShrinkRate = 2;
constexpr float kTumbleSeconds = 1;
constexpr int kSideForce = 200;
constexpr float kLogLift = 1000;
constexpr float kLogScatter = 2;
constexpr float kLogSpin = 4;
constexpr int kLeastGearLift = 500;
constexpr int kMostGearLift = 700;

Vec3 RandomSideForce() {
  const auto draw = [] { return static_cast<float>(Chance().Range(-kSideForce, kSideForce)); };
  return Vec3{draw(), 0, draw()};
}

}  // namespace

Routine FlyBoard::Move(int cost) {
  while (!FlyToCounter(Owner(), *Menu().coinsUI->logCount, kBoardReach)) {
    Owner().SetLocalScale(engine::Lerp(kBoardScale, 0.0F, kBoardShrinkRate * Clock::Delta()));
    co_await engine::NextFrame{};
  }
  SLS::Data().Game.Board.Add(cost);
  Owner().Destroy();
}

Routine FlyLog::DropFly(bool to_counter) {
  rb->AddForce(kLogScatter * RandomSideForce() + kLogLift * engine::kUp);
  rb->AddTorque(kLogSpin * RandomSpin());
  co_await engine::Seconds{kTumbleSeconds};
  // Forces and gravity would fight the hand-set positions of the flight, so physics lets go first.
  rb->SetKinematic(true);
  while (to_counter && !FlyToCounter(Owner(), *Menu().coinsUI->woodCount)) co_await engine::NextFrame{};
  RemoveArrived(Owner());
}

void Gear::Move(int c, bool player) {
  rb->AddForce(static_cast<float>(Chance().Range(kLeastGearLift, kMostGearLift)) * engine::kUp);
  rb->AddForce(RandomSideForce());
  if (player) {
    StartRoutine(MoveToUI(c));
  } else {
    // No flight follows, so the gear just tumbles for a second before it is removed.
    SLS::Data().Game.Gear.Add(c);
    Owner().Destroy(kTumbleSeconds);
  }
}

Routine Gear::MoveToUI(int cost) {
  co_await engine::Seconds{kTumbleSeconds};
  rb->SetKinematic(true);
  while (!FlyToCounter(Owner(), *Menu().coinsUI->GearCount)) co_await engine::NextFrame{};
  SLS::Data().Game.Gear.Add(cost);
  RemoveArrived(Owner());
}

}  // namespace game
