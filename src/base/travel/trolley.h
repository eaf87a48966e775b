#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class BezierPath;
class Collider;
}  // namespace engine

namespace game {

class Player;

/// The mine's cart. It carries the hero to the end of the rails, or to the first stop that it meets, and back.
class Trolley : public engine::Component {
 public:
  float speed = 0;  // Fractions of the path a second.
  engine::Ref<engine::BezierPath> path;
  engine::Ref<Player> player;
  engine::Ref<engine::Object> marker;  // Where the hero gets off.
  engine::Ref<engine::Animator> animator;
  bool move = false;
  bool forward = true;  // The way of the next ride.

  /// Takes the party aboard and sets off.
  void Move();
  void StartMove() { ride_ = StartRoutine(MoveAndRot(false)); }

  /// Puts a cart that was sent forward back at the start.
  void PlayerWakeUp();

 private:
  void WhenStarted() override;
  void WhenEntered(engine::Collider& other) override;
  void WhenExited(engine::Collider& other) override;
  engine::Routine MoveAndRot(bool dontTouch);
  void PlaceAt(float t);
  void SetDown() const;
  void Park();

  float stopPos = 0;
  engine::RoutineHandle ride_;
};

/// Ends the ride of a cart that touches it.
class StopTrolley : public engine::Component {};

}  // namespace game
