#pragma once

#include "engine/scene/component.h"

namespace game {

/// Empty when no level runs.
engine::Ref<engine::Object> LevelCamera();

/// Keeps its z axis pointed at the level's camera.
class LookToCamera : public engine::Component {
 private:
  void WhenStarted() override { camera = LevelCamera(); }
  void EachFrame() override;

  engine::Ref<engine::Object> camera;
};

}  // namespace game
