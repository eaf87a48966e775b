#pragma once

#include <vector>
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A place in the overview of a chest's cards.
class RewardCard : public engine::Component {
 public:
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Text> Count;
  engine::Ref<engine::Image> Bg;
};

/// The card that comes out of a chest.
class MoveRewardCard : public engine::Component {
 public:
  static constexpr int kGoldLook = 1;
  static constexpr int kDiamondsLook = 2;

  std::vector<engine::Ref<engine::Image>> Images;  // By weapon.
  engine::Ref<engine::Text> Count;
  std::vector<engine::Ref<engine::Object>>
      Bg;  // The looks, by weapon, each with an image. Gold and diamonds borrow two of them.

  /// Grows from nothing, with `overshoot` past its size and back. Only the clock differs for `real_time`.
  engine::Routine Grow(bool overshoot, bool real_time);
};

}  // namespace game
