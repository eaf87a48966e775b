#pragma once

#include "core/forms/ui_form.h"
#include "engine/math/color.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// The fader. Shown, it fades in for a second, holds for one, raises `onFadeFinish`, fades out and goes off.
class ActiveSplashUI : public UIForm {
 public:
  engine::Ref<engine::Image> Image;
  engine::Color color = engine::kBlack;
  engine::Event<> onFadeFinish;

  void SetAlfa(float a);

  /// Opaque at once, until it is hidden.
  void ShowInstant();

 private:
  void InitInternal() override { color = engine::kBlack; }
  void ShowInternal() override;
  void HideInternal() override;

  engine::Routine Fade(float from, float to);

  engine::RoutineHandle fade_;
};

/// A picture that stands while the game starts.
class SplashUI : public UIForm {};

}  // namespace game
