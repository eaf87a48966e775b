/*
 * Drives a cart along its path by a fraction between 0 and 1, carrying the hero with it. Entering
 * the trigger opens the panel, `Move` boards the party, and the ride ends at the end of the path
 * or at a `StopTrolley`. Both endings set the party down and then call `Park`, which flips
 * `forward`. `stopPos` keeps the last place, from which the next ride starts.
 */
#include "base/travel/trolley.h"

#include "base/buildings/walk_in_pad.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "engine/animation/bezier_path.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "player/hero/footprint.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "screens/hud/menu_ui.h"
#include "screens/travel/go_panels.h"

namespace game {
namespace {

using engine::Clock;
using engine::Routine;

constexpr int kStanding = 0;
constexpr int kRiding = 1;

}  // namespace

void Trolley::WhenStarted() { player->Model->RewardWakeUp.Add(this, &Trolley::PlayerWakeUp); }

void Trolley::WhenEntered(engine::Collider& other) {
  // The way out is open at any time, but the way back needs a monster count of 0.
  if (Footprint::BodyOf(other) && (forward || RunningLevel()->monsters == 0)) {
    Menu().TrolleyUI->Show();
    WalkInPad& pad = WalkInPad::Of(Owner());
    pad.SetHeroOn(true);
    pad.Watch({*Menu().TrolleyUI});
  }
  if (other.Sibling<StopTrolley>() && ride_.IsRunning()) {
    // A ride left running would go on moving the cart and call `Park` again at its end, turning
    // `forward` back.
    ride_.Stop();
    SetDown();
    Park();
  }
}

void Trolley::WhenExited(engine::Collider& other) {
  if (!Footprint::BodyOf(other)) return;
  if (auto* pad = Sibling<WalkInPad>()) pad->SetHeroOn(false);
}

void Trolley::Move() {
  move = true;
  Menu().TrolleyUI->Hide();
  for (const auto& member : player->Pocs) {
    if (member && !member->IsDead) member->SetActive(false);
  }
  marker->SetActive(false);
  player->Board();
  StartMove();
}

Routine Trolley::MoveAndRot(bool dontTouch) {
  ShowState(animator, kRiding);
  const float pace = forward ? speed : -speed;
  // At a speed of 0.25 a full ride takes 4 seconds; a cart stopped at 0.6 needs 2.4 to return.
  for (float t = stopPos; forward ? t < 1 : t > 0; t += pace * Clock::Delta()) {
    PlaceAt(t);
    if (forward) Owner().SetPosition(engine::Flat(Position()));
    if (!dontTouch) player->Owner().SetPosition(Position());
    co_await engine::NextFrame{};
  }
  // The last step back lands a little above 0, so the start is set exactly.
  if (!forward) stopPos = 0;
  if (!dontTouch) SetDown();
  Park();
}

void Trolley::PlaceAt(float t) {
  Owner().SetPose(path->PointAt(t), path->RotationAt(t));
  stopPos = t;
}

void Trolley::SetDown() const {
  player->Alight(*marker);
  for (const auto& member : player->Pocs) {
    if (member && !member->IsDead) member->ReturnToPost();
  }
}

void Trolley::Park() {
  marker->SetActive(true);
  forward = !forward;
  ShowState(animator, kStanding);
  move = false;
}

void Trolley::PlayerWakeUp() {
  // `forward` is still true at the start and on the way out, so there is nothing to bring back.
  if (forward) return;
  PlaceAt(0);
  Park();
}

}  // namespace game
