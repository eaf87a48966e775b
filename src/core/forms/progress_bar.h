#pragma once

#include "core/forms/ui_form.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ProgressBar : public UIForm {
 public:
  bool hideEmpty = false;
  engine::Ref<engine::Image> bar;
  engine::Ref<engine::Text> text;

  /// Is given the fraction, the amount reached, the whole and the amount left; see `FormatNumbers`.
  std::string format = "{0, 12:F2}";

  void SetProgress(float progress, float max);
  void Reset() { SetProgress(0, 1); }

 protected:
  void InitInternal() override { Reset(); }
};

/// A bar on a canvas in the world, which faces the way the main camera looks.
class WorldProgresBar : public ProgressBar {
 private:
  void InitInternal() override;
  void EachLateFrame() override;

  engine::Ref<engine::Object> target;
};

class StageDemoForm : public UIForm {
 public:
  engine::Ref<game::ProgressBar> ProgressBar;

 private:
  void ShowInternal() override;
};

}  // namespace game
