#pragma once

#include <string>

#include "core/forms/ui_form.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The power bar, through which generators switch their groups.
class ProgressEnergy final : public UIForm {
 public:
  engine::Ref<engine::Image> fill;
  engine::Ref<engine::Text> levelText;
  int CurLevel = 0;  // The base's power level, which doors, prices and gifts read.

  /// At load, without animation.
  void FirstStart(int index, bool destroy) const;

  /// The generator of index `energy` has been built.
  void Fill(int energy) const;
  void MinusFill(int energy, int index);
  void Repair(int energy, int index);

 private:
  void InitInternal() override;
  /// Runs the bar to `target` while the form swells, even while the game stands still.
  void Swell(float target);

  std::string baseText;
};

}  // namespace game
