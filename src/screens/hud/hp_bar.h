#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// A health bar in the world. Its z axis points at the level's camera.
class HpBar : public engine::Component {
 public:
  engine::Ref<engine::Image> fill;

  /// Takes the fraction of health that is left.
  void SetDamag(float f);
  void Rest() { SetDamag(1); }
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

 private:
  void WhenStarted() override;
  void EachFrame() override;

  engine::Ref<engine::Object> camera;
};

}  // namespace game
