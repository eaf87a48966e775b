#pragma once

#include "engine/scene/component.h"

namespace engine {
class UiRect;
}  // namespace engine

namespace game {

/// Shows the hero's health bar whenever it matters: while he is hurt, and while an enemy is near enough to reach him
/// within a few seconds. It fades in and out, so that otherwise it covers no sign near him. Put it beside the bar.
/// While his health is low the edges of the screen warn of the fall as well.
class HealthInSight final : public engine::Component {
 public:
  /// How near an enemy brings the bar up: about four seconds of a walker's way.
  static constexpr float kDangerRange = 15;

  /// The share of his health below which the screen warns.
  static constexpr float kLowShare = 0.35F;

  explicit HealthInSight(engine::UiRect& shape) : shape_(shape) {}

  /// Whether the bar is wanted now; it is seen a moment later.
  bool IsWanted() const;

 private:
  void EachLateFrame() override;
  void WhenDisabled() override { Warn(false); }  // Nor does the warning outlive his level.

  void Warn(bool low);

  engine::Ref<engine::UiRect> shape_;
  bool warned_ = false;
};

}  // namespace game
