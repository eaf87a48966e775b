#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "player/hero/stature.h"

namespace engine {
class MeshView;
}  // namespace engine

namespace game {

/// Turns see-through, with all that it draws, while it stands between the camera and the hero, so that he never
/// vanishes behind a roof, a crown of leaves or a crowd. Only what it draws above `above` counts, over its object's
/// feet; something that draws nothing that high never hides him, and drops out.
class ClearsTheView : public engine::Component {
 public:
  /// Over a man's head: he may walk in a yard under a roof, or past a low fence, that does not hide him.
  static constexpr float kOverhead = stature::kHeadHeight;

  explicit ClearsTheView(float above = kOverhead) : above_(above) {}

 private:
  void WhenStarted() override;
  engine::HookOrder Order() const override { return {.late = 20}; }
  void EachLateFrame() override;

  struct Bounds {
    engine::Vec3 min;
    engine::Vec3 max;
  };
  /// Round its box where it stands, or nothing while it is flattened.
  std::optional<Bounds> InTheWorld();
  /// Whether the box crosses a line from the camera at `eye` to the hero standing at `feet`.
  bool Hides(engine::Vec3 eye, engine::Vec3 feet) const;

  std::vector<engine::Ref<engine::MeshView>> views_;
  engine::Vec3 min_{std::numeric_limits<float>::max()};
  engine::Vec3 max_{std::numeric_limits<float>::lowest()};
  float above_;
  float alpha_ = 1;
  float painted_ = -1;  // The see-through last painted; none at first.
  std::optional<Bounds> world_;
  std::uint32_t world_stamp_ = 0;
};

}  // namespace game
