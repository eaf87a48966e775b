#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class Player;
class UIForm;

/// Where a walk-in place opens its screen, the hero counts as on its pad from the moment his footprint touches it,
/// which reaches well past his feet. For leaving, the pad goes by what the player sees: a screen shuts once the hero,
/// as he is drawn, walks clear of the place's zone.
namespace walk_in_pad {

/// Some of him, as drawn from his feet up to his hat, stands over the zone of `place`. True of a place without one.
bool DrawnOn(const engine::Object& place, const Player& hero);

/// He walks, and away from the middle of the zone of `place`.
bool WalksAwayFrom(const engine::Object& place, const Player& hero);

/// Shuts whichever of `screens` is up as soon as the hero walks off `place` as he is drawn, and ends then.
engine::Routine CloseOnceSeenOff(engine::Ref<engine::Object> place, std::vector<engine::Ref<UIForm>> screens);

}  // namespace walk_in_pad
}  // namespace game
