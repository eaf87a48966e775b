#pragma once

#include <memory>

#include "engine/navigation/navigation.h"

namespace engine {

class Walker;

/// Walks its object over the navigation mesh, around other agents, facing the way it goes. Writing the object's
/// position places it by hand, on the nearest walkable point. Switched off, it forgets its destination.
class Agent final : public Component {
 public:
  Agent();
  ~Agent() override;

  float radius = 0.7F;
  float acceleration = 40;
  float turn_speed = 540;  // Degrees a second.
  float stopping_distance = 0;

  /// Never negative.
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = std::isfinite(speed) ? std::max(speed, 0.0F) : 0; }

  /// Cheap enough for every frame, and ignored while the agent is off. Sent to where it stands, it stops at once.
  /// When the point cannot be reached, it goes as near as it can.
  void SetDestination(Vec3 point);
  void Stop() { SetDestination(Position()); }

  /// Its own position when it has none.
  Vec3 Destination() const;

  /// Its own walking: exactly zero while it stands, whoever pushes it.
  Vec3 Velocity() const;

  /// Along its path, and where that path ends. Both are up to date right after `SetDestination`.
  float RemainingDistance();
  Vec3 PathEnd();

  /// Whether a path leads from here to the walkable point nearest `point`.
  bool CanReach(Vec3 point) const { return Navigation::FindPath(Position(), point).complete; }

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;

  float speed_ = 3.5F;
  std::unique_ptr<Walker> walker_;
};

}  // namespace engine
