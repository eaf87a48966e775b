#pragma once

#include "base/buildings/building.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

struct BuildigInform;

/// Closes a passage of the base and swings open for its people.
class Door final : public Building {
 public:
  /// Values of the animator's "state".
  enum Look { kOpen, kShut };

  int openLevel = 0;  // The power level from which it opens for the hero.
  bool IsOpen = false;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Object> wall;  // Gone once the hero has opened the door.

 private:
  void WhenStarted() override;
  void WhenEntered(engine::Collider& other) override;
  void WhenExited(engine::Collider& other) override;
  BuildigInform& Record() const override;
  void Complete() override;
  void SetOpen(bool open);
};

}  // namespace game
