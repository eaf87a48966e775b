#pragma once

#include "engine/scene/component.h"

namespace engine {
class Body;
}

namespace game {

class PlayerBody;

/// A batch of boards on its way from the sawmill to the counter.
class FlyBoard : public engine::Component {
 public:
  void Fly(int cost) { StartRoutine(Move(cost)); }

 private:
  engine::Routine Move(int cost);
};

/// A log from a felled tree, for show only.
class FlyLog : public engine::Component {
 public:
  engine::Ref<engine::Body> rb;

  /// Without the hero it only tumbles.
  void Drop(const PlayerBody* player) { StartRoutine(DropFly(player != nullptr)); }

 private:
  engine::Routine DropFly(bool to_counter);
};

class Gear : public engine::Component {
 public:
  engine::Ref<engine::Body> rb;

  /// The hero's gears are credited when they reach the counter, anybody else's at once.
  void Move(int c, bool player);

 private:
  engine::Routine MoveToUI(int cost);
};

}  // namespace game
