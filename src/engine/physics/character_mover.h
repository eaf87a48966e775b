#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Walks an upright capsule, centred on its object, through the solids that its layer meets. It has no weight.
class CharacterMover final : public Component {
 public:
  float radius = 0.5F;
  float height = 2;

  /// Goes as far as it can and slides along what it hits.
  void Move(Vec3 offset);

  /// Whether the last move ended on a floor.
  bool IsGrounded() const { return grounded_; }

 private:
  bool grounded_ = false;
};

}  // namespace engine
