#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Collider;
}

namespace game {

class PlayerBody;

/// The ground that the hero covers as he is drawn. The camera looks down and along -x, so his body hides the ground
/// a little way beyond his feet in -x, and a player who sees him over a square believes that he stands on it. The
/// squares, pads and boxes that he walks into go by this, not by his feet.
class Footprint final : public engine::Component {
 public:
  engine::Ref<PlayerBody> body;

  /// The hero whose footprint the collider is, or null.
  static PlayerBody* BodyOf(const engine::Collider& collider);

  /// The point of the ground that he is drawn touching nearest to `point`.
  static engine::Vec3 NearestCovered(engine::Vec3 feet, engine::Vec3 point);

  /// How far `point` is from the outline of his body as drawn: 0 where he covers it.
  static float DistanceFromBody(engine::Vec3 feet, engine::Vec3 point);

 private:
  void WhenEntered(engine::Collider& other) override;
  void WhenExited(engine::Collider& other) override;
};

}  // namespace game
