#pragma once

#include <vector>
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// The icon of a carried train part. The first part also sends the guide to the train.
class QuestRes : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  std::vector<engine::Sprite> sprites;  // By train part.

  void Show(int type);

 private:
  void TutorTrain();
};

}  // namespace game
