/*
 * Turns its object towards the camera found when the component started, and leaves it alone if
 * there was none.
 */
#include "core/camera/look_to_camera.h"

#include "core/camera/camera_mover.h"
#include "core/level/game_scene.h"

namespace game {

engine::Ref<engine::Object> LevelCamera() {
  const auto level = RunningLevel();
  return level && level->Camera ? &level->Camera->Owner() : nullptr;
}

void LookToCamera::EachFrame() {
  if (camera) Owner().LookAt(camera->Position());
}

}  // namespace game
