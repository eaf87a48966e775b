#pragma once

#include <vector>
#include "core/forms/ui_form.h"
#include "engine/graphics/sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class RewardChest;

/// Shows a chest's first reward. Closing it ends a level that was won or lost.
class RewardOnePlaceUI : public UIForm {
 public:
  engine::Ref<engine::Image> reward;
  std::vector<engine::Sprite> icons;  // Gold, diamonds.
  engine::Ref<engine::Text> count;

  void ShowReward(const RewardChest& chest);
  void ClosePanel();
};

}  // namespace game
