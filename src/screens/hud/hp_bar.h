#pragma once

#include "core/camera/look_to_camera.h"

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
};

}  // namespace game
