#pragma once

#include "engine/scene/component.h"

namespace game {

/// Fades whatever stands in the world as it passes under the top of the screen or the buttons at the bottom, where its
/// pieces would peek out between them as stray numbers, hides it under or beside a panel or a button, and fades what
/// is drawn over everything where it would hide the hero. Distances are in canvas units.
class FadesSignsByBarsAndHero final : public engine::Component {
 public:
  float left_strip = 0;        // From the left edge, what the status column covers at the top.
  float counters_width = 600;  // From the right edge, what the counters cover at the top.
  float top_hidden = 260;      // From the top of the screen, beside its middle: gone, and whole again.
  float top_shown = 340;
  float buttons_half_width = 600;  // Beside the middle, what the buttons cover at the bottom.
  float bottom_hidden = 180;       // From the foot of the buttons, below it: gone, and whole again.
  float bottom_shown = 260;
  float cover_margin = 60;  // Around a panel or a button: a title reaches above its panel.
  float hero_hidden = 120;  // From the hero's figure: down to a trace, and whole again.
  float hero_shown = 240;
  float hero_trace = 0.25F;  // Enough to read as there.

 private:
  engine::HookOrder Order() const override { return {.late = 30}; }
  void EachLateFrame() override;
  void WhenDisabled() override;
};

}  // namespace game
