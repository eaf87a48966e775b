#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class Player;
class UIForm;

/// The one rule by which a walk-in place shuts the screens it opened: once the hero, as he is drawn, walks clear of
/// the place's zone, or as soon as he walks where a screen came up without him on the pad, as on a completion. His
/// figure and his footprint cover the same ground, so stepping on again opens the place afresh. A screen that was
/// closed otherwise is left closed. Put it on the place; whatever hears the hero come and go tells it with
/// `SetHeroOn`.
class WalkInPad final : public engine::Component {
 public:
  /// The place's own, made on first use.
  static WalkInPad& Of(engine::Object& place);

  /// Starts watching `screens`, whichever of them are up now or come up while he stays.
  void Watch(std::vector<engine::Ref<UIForm>> screens);
  void SetHeroOn(bool on);

  /// Some of him, as drawn from his feet up to his hat, stands over the zone of `place`. True of a place without one.
  static bool DrawnOn(const engine::Object& place, const Player& hero);

 private:
  void EachFrame() override;
  void PutAway(const Player& hero);

  std::vector<engine::Ref<UIForm>> screens_;
  bool hero_on_ = false;
};

}  // namespace game
