/*
 * Plays a short scripted walk. The walker starts where the hero stands, takes over the camera and
 * moves in a straight line to finishPos, while EachFrame copies its position onto the hero so that
 * he comes along. Once the walk is over it asks the game to move to the level.
 */
#include "player/hero/player_pre_rol.h"

#include "core/camera/camera_mover.h"
#include "core/game/game_c.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "engine/animation/animator.h"
#include "engine/scene/clock.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "player/weapons/weapon.h"

namespace game {
namespace {

using engine::Clock;
using engine::Routine;
using engine::Vec3;

constexpr float kWalkSeconds = 2;

}  // namespace

void PlayerPreRol::WhenStarted() {
  Owner().SetPosition(Hero()->Position());
  CameraMover& camera = *RunningLevel()->Camera;
  camera.FollowObject = Owner();
  camera.StartFallowObject();
  StartRoutine(Walk());
  ShowState(animator, Player::kRunning);
  animator->SetInt("StateBody", PlayerBody::kFirstRunPose + static_cast<int>(WeaponType::TwoHandSword));
}

void PlayerPreRol::EachFrame() { Hero()->Owner().SetPosition(Position()); }

Routine PlayerPreRol::Walk() {
  const Vec3 start = Position();
  // Here t is the share of the walk that is done, not seconds: a frame of 0.1 s adds 0.05, so the
  // walk takes about two seconds whatever the distance.
  for (float t = 0; t < 1; t += Clock::Delta() / kWalkSeconds) {
    Owner().SetPosition(engine::Lerp(start, finishPos->Position(), t));
    Owner().LookAt(finishPos->Position());
    co_await engine::NextFrame{};
  }
  GameC::Instance->MoveToLevel();
}

}  // namespace game
