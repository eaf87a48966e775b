#pragma once

#include "engine/scene/component.h"

namespace game {

/// Requests an interstitial when the player has kept his hands off for a while.
class StopInter : public engine::Component {
 private:
  void EachFrame() override;

  float stopTime = 0;
};

}  // namespace game
