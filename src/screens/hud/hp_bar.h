#pragma once

#include "core/camera/look_to_camera.h"
#include "engine/scene/routine.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// A health bar in the world.
class HpBar : public LookToCamera {
 public:
  engine::Ref<engine::Image> fill;

  /// Takes the fraction of health that is left.
  void SetDamag(float f);
  void Rest() { SetDamag(1); }
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  /// Shows the bar until 2 s of game time have passed without another call.
  void Flash();

 private:
  engine::Routine HideLater();

  engine::RoutineHandle hiding_;
};

}  // namespace game
