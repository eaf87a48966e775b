#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace game {

/// The root of a part of a scene, which is switched on only between its start and its stop.
class BaseGameScene : public engine::Component {
 public:
  virtual void Init() { SetActive(false); }
  virtual void StartScene() { SetActive(true); }
  virtual void StopScene() { SetActive(false); }
  virtual void Release() {}
};

/// Such a root with fixed places for the main camera.
class SceneCameraHelper : public BaseGameScene {
 public:
  std::vector<engine::Ref<engine::Object>> CameraPositions;

  /// Makes the camera a child of that place and eases it there, at once for a time of 0.
  void SetCamera(int position, float time, std::function<void()> callback = {});

 private:
  static engine::Routine Ease(engine::Ref<engine::Object> camera, float time, std::function<void()> callback);
};

}  // namespace game
