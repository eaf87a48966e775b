#pragma once

#include "engine/math/math.h"
#include "engine/scene/listed.h"

namespace game {

/// Marks a panel that lets the pointer through to the joystick, for what must still give way to it.
class PassesDragsToStick final : public engine::Listed<PassesDragsToStick> {};

/// Whether the point is free for the joystick and not drawn over by any panel, also one that lets the stick through.
bool IsOpenGround(engine::Vec2 screen_point);

/// Gives way to a panel that comes up over its place, such as a walk-in screen, rather than peek out from under it, and
/// to a finger that is down, whose drag it would be drawn over.
class GivesWayToPanels final : public engine::Component {
 public:
  explicit GivesWayToPanels(float reach) : reach_(reach) {}

 private:
  void EachLateFrame() override;

  float reach_;  // Below the middle, in canvas units.
};

}  // namespace game
