#pragma once

#include "engine/scene/component.h"

namespace game {

/// Loot is thrown straight up. This lifts it clear of the ground and nudges it aside as it is made, so that what is
/// dropped together lands in a spread. It needs a body beside it.
class Scatter final : public engine::Component {
 public:
  explicit Scatter(float lift) : lift_(lift) {}

 private:
  void WhenCreated() override;

  float lift_;
};

}  // namespace game
