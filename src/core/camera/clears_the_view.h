#pragma once

#include <limits>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class MeshView;
}  // namespace engine

namespace game {

/// Turns see-through, with all that it draws, while it stands between the camera and the hero, so that he never
/// vanishes behind a roof or a crown of leaves.
class ClearsTheView : public engine::Component {
 private:
  void WhenStarted() override;
  engine::HookOrder Order() const override { return {.late = 20}; }
  void EachLateFrame() override;

  std::vector<engine::Ref<engine::MeshView>> views_;
  engine::Vec3 min_{std::numeric_limits<float>::max()};
  engine::Vec3 max_{std::numeric_limits<float>::lowest()};
  float alpha_ = 1;
};

}  // namespace game
