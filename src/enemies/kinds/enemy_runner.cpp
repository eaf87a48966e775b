/*
 * Runs its own chase until it catches its target or meets a barrier, then leaves the rest to
 * `Hunter`.
 */
#include "enemies/kinds/enemy_runner.h"

#include "core/camera/camera_mover.h"
#include "core/level/game_scene.h"
#include "enemies/kinds/hunter.h"
#include "player/character_state.h"

namespace game {
namespace {

constexpr float kTourWait = 2;

}  // namespace

void EnemyRunner::States() {
  if (StateBot != CharacterState::RunToFermer) return Hunter::States();
  // The catch itself sets `Fight`, so the camera is not sent again in the next step.
  if (RunToFermer()) RunningLevel()->Camera->ShowObject({Owner()}, false, true, kTourWait);
}

}  // namespace game
