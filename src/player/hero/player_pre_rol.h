#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

/// An opening walk: leads the hero and the camera to `finishPos`, then loads the surface.
class PlayerPreRol : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Object> finishPos;

 private:
  void WhenStarted() override;
  void EachFrame() override;
  engine::Routine Walk();
};

}  // namespace game
