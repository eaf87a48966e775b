#pragma once

#include "core/forms/ui_form.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// A flash over the whole screen, which hides itself.
class FlushUI : public UIForm {
 public:
  engine::Ref<engine::Image> Frame;
  engine::Curve Curve;  // The alpha over the fraction of the flash.
  float Playtime = 1;

 private:
  void ShowInternal() override;
  void HideInternal() override;

  engine::Routine Flash();

  engine::RoutineHandle FadeCorId;
};

/// A pulsing vignette. Hidden, it fades out before its object goes off.
class SlowMotionUI : public UIForm {
 public:
  engine::Ref<engine::Image> Frame;
  engine::Color color = engine::kWhite;

  void SetAlfa(float a);

 private:
  void ShowInternal() override;
  void HideInternal() override { show = false; }

  /// Fades in from that share of the strongest alpha.
  engine::Routine Pulse(float from);

  engine::RoutineHandle FadeCor;
  bool show = false;
};

}  // namespace game
