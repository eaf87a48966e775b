#pragma once

#include "engine/scene/component.h"

namespace game {

/// Destroys its object a while after it is enabled.
class AutoDestroy : public engine::Component {
 public:
  explicit AutoDestroy(float seconds = 1) : sec(seconds) {}

  float sec;

 private:
  void WhenEnabled() override { Owner().Destroy(sec); }
};

}  // namespace game
