#pragma once

#include <vector>

#include "base/boxes/world_box.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Gear;
class Lighter;
class Money;
class PickUpBoard;

/// Holds two kinds of resource.
class RewardBox final : public SupplyBox {
 public:
  enum RewardSlot { kCoins, kBoards, kDynamite, kGears, kFood };

  engine::Ref<engine::Text> firstRes, secondRes;
  engine::Ref<engine::Image> firstIcon, secondIcon;
  std::vector<engine::Sprite> sprites;  // By `RewardSlot`.
  std::vector<int> rewards;             // By `RewardSlot`; the food may be left off.
  engine::Template<Money> money;
  engine::Template<PickUpBoard> board;
  engine::Template<Gear> gear;
  engine::Template<Lighter> lighter;
  bool first = false;  // Free, and gone once generator 0 is built.
  bool noAds = false;  // Free.

  void OpenReward() override;

  /// Shows the box with freshly drawn rewards.
  void Rest();
  void UpduteIcons() const;

 private:
  void WhenStarted() override;
  void WhenGranted() override;
  void ThrowRewards() override;
  int DrawSlot();

  bool r = false;  // Which of gears and coins an early draw gives next.
};

/// Brings its box back within a minute of its hiding. It must not be on the box's own object.
class BoxSpawner : public engine::Component {
 public:
  engine::Ref<RewardBox> box;

 private:
  static constexpr float kCheckSeconds = 60;

  void EachFrame() override;

  float timer = kCheckSeconds;
};

}  // namespace game
