#pragma once

#include <vector>
#include "core/forms/ui_form.h"
#include "engine/graphics/sprite.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// A row of markers, one for each stage.
class StageProgress : public UIForm {
 public:
  struct Stage {
    engine::Ref<engine::Image> image;
    engine::Sprite inactiveSprite;
    engine::Sprite inProgressSprite;
    engine::Sprite doneSprite;
  };

  std::vector<Stage> stages;

  void Reset();

  /// Marks a stage, counted from 1, as done and the next as running. There must be a next.
  void EndStage(int stage);

 private:
  void InitInternal() override { Reset(); }
};

}  // namespace game
