#pragma once

#include <vector>
#include "core/forms/ui_form.h"
#include "core/save/resourses_type.h"
#include "engine/graphics/sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A gift for an advert, on offer for ten seconds.
class RewardPresent : public UIForm {
 public:
  engine::Ref<engine::Image> fill, icon;
  std::vector<engine::Sprite> sprites;  // By `ResoursesType`.
  engine::Ref<engine::Text> resCountText;

  /// What the player was last after. The offer itself does not read it.
  ResoursesType ResoursesTypeRecomend = ResoursesType::None;

  /// Keeps an earlier suggestion.
  void Recommend(ResoursesType type);
  void GetRes();

 private:
  void ShowInternal() override;
  void EachFrame() override;

  ResoursesType DrawKind(int kinds);

  ResoursesType curRes = ResoursesType::Money;
  int resCount = 10;
  bool r = false;  // The next early gift holds gears.
};

/// Repairs every door for an advert.
class FixAllDoor : public UIForm {
 public:
  engine::Event<> FixDoor;

  void Fix();
};

}  // namespace game
