#pragma once

#include <vector>
#include "core/forms/ui_form.h"
#include "engine/graphics/sprite.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class StarsUI : public UIForm {
 public:
  std::vector<engine::Ref<engine::Image>> stars;
  engine::Sprite starIcon;
  engine::Sprite starBackgroundIcon;

  void SetCount(int count);

  /// One to three stars by the share of `max` reached.
  void SetCountExt(int value, int max);
};

}  // namespace game
