#pragma once

#include <vector>
#include "core/forms/ui_form.h"
#include "core/game/game_element.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

/// Spins one of several models before a camera of its own.
class WinReward : public GameElement {
 public:
  engine::Ref<engine::Object> Models;
  std::vector<engine::Ref<engine::Object>> Items;
  float RotateSpeed = 0;  // Degrees a second.
  engine::Ref<engine::Camera> camera;

  void Init() override;
  void Show(int index);
  void Stop();

 private:
  engine::Routine Spin();
};

class WinRewardUI : public UIForm {
 public:
  engine::Ref<game::WinReward> WinReward;

  void ShowReward(int index);
};

}  // namespace game
