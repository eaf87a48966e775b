#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class UiRect;
}  // namespace engine

namespace game {

/// The signs of the hero's health, which warn him before he falls. His bar shows whenever it matters: while he is
/// hurt, and while an enemy could reach him within a few seconds; it fades in and out, so that otherwise it covers no
/// sign near him. It turns from green through yellow to red as he loses health, and while his health is low the edges
/// of the screen pulse red as well. Put it beside the bar.
class HealthSigns final : public engine::Component {
 public:
  /// Seconds of an enemy's own way to him that bring the bar up, however fast it runs.
  static constexpr float kDangerSeconds = 4;
  /// Nothing beyond this brings it up, whatever its speed.
  static constexpr float kFarthestDanger = 45;

  /// The share of his health below which the screen warns. In a crowd his health falls by a fifth in a second, so
  /// it comes early enough to be at full strength when a third is left.
  static constexpr float kWarnShare = 0.45F;
  /// Below this share his bar is at its reddest.
  static constexpr float kLowShare = 0.35F;
  /// Down to this share the bar keeps its healthy colour.
  static constexpr float kWellShare = 0.7F;

  struct Colors {
    engine::Color well;
    engine::Color hurt;
    engine::Color low;
  };

  HealthSigns(engine::UiRect& shape, Colors colors) : shape_(shape), colors_(colors) {}

  /// Whether the bar is wanted now; it is seen a moment later.
  bool IsWanted() const;

  /// The bar's colour at that share of his health.
  engine::Color ColorAt(float share) const;

 private:
  void EachLateFrame() override;
  void WhenDisabled() override { Warn(false); }  // Nor does the warning outlive his level.

  void Warn(bool low);

  engine::Ref<engine::UiRect> shape_;
  Colors colors_;
  bool warned_ = false;
};

}  // namespace game
