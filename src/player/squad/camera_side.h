#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace game {

class Player;

/// The ground on the camera's side of the hero: whoever stands there is drawn over his feet and legs. It reaches from
/// his feet towards the camera, a little way behind them, and to either side, for a fighter with his gun. Points are
/// taken in his terms: how far towards the camera and to its right.
class CameraSide {
 public:
  CameraSide(const Player& hero, const engine::Camera& camera);

  /// That of the hero as the main camera sees him, if there are both.
  static std::optional<CameraSide> Of(const engine::Ref<Player>& hero);

  /// A point to walk to next, at `speed`, on the way to `goal`, that keeps off this ground.
  engine::Vec3 WayTo(engine::Vec3 from, engine::Vec3 goal, float speed) const;

  bool Covers(engine::Vec3 point) const { return Inside(Local(point)); }

 private:
  static bool Inside(engine::Vec2 point);
  /// Whether the straight way between them passes over this ground.
  static bool Crosses(engine::Vec2 start, engine::Vec2 end);

  engine::Vec2 Local(engine::Vec3 point) const;
  engine::Vec3 World(engine::Vec2 local, float height) const;
  /// The quickest way off this ground, which moves with him: towards the camera or out to the side he is on, never
  /// across in front of him.
  engine::Vec2 WayOut(engine::Vec2 start, float speed) const;

  engine::Vec3 hero_;
  engine::Vec3 toward_;
  engine::Vec3 across_;
  engine::Vec2 moving_{0};
};

}  // namespace game
