#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class Player;
class UIForm;

/// The one rule by which a walk-in place shuts the screens it opened. The hero counts as on its pad from the moment
/// his footprint touches it, which reaches well past his feet. For leaving, the pad goes by what the player sees: a
/// screen shuts once the hero, as he is drawn, walks clear of the place's zone, and comes back if he steps on again
/// before his footprint is off. A screen that was closed otherwise is left closed. Put it on the place; whatever
/// hears the hero come and go tells it with `SetHeroOn`.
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
  void BringBack(const Player& hero);

  std::vector<engine::Ref<UIForm>> screens_;
  std::vector<engine::Ref<UIForm>> put_away_;  // Shut as he was seen off, while his footprint stays.
  bool hero_on_ = false;
};

}  // namespace game
