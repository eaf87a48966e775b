#pragma once

#include "core/save/records.h"
#include "engine/scene/component.h"

namespace engine {
class Agent;
class Animator;
class Collider;
}  // namespace engine

namespace game {

class PlayerDog;
class RepairMan;

/// A captive. Once its guards are dead, the hero's touch sends it to its farm.
class Cow : public engine::Component {
 public:
  int enemys = 0;  // Guards alive.
  engine::Ref<engine::Agent> agent;
  engine::Ref<engine::Animator> animator;
  int index = 0;  // In the saved `Cows`.
  World world = World::First;
  bool canMove = false;
  engine::Ref<engine::Object> cowFerm;  // Inside the farm's trigger.

  /// One of its guards has died.
  void DestroyEnemy();

  /// Its guards are all down, so that its cage opens.
  bool IsUnguarded() const { return enemys <= 0; }

 private:
  void WhenEnabled() override;
  void WhenStarted() override;
  void WhenEntered(engine::Collider& other) override;

  /// Whether the guide should lead here when the captive appears.
  virtual bool CallsForHelp() const;
  virtual void WhenUnguarded() { canMove = true; }
};

/// The guard post of the caged dog.
class DogSaver final : public Cow {
 public:
  engine::Ref<PlayerDog> playerDog;

 private:
  void WhenStarted() override {}
  void WhenEntered(engine::Collider& /*other*/) override {}
  bool CallsForHelp() const override;
  void WhenUnguarded() override;
};

/// The guard post of the repairman. It shares an object with his collider `C`.
class RepairSaver final : public Cow {
 public:
  engine::Ref<RepairMan> playerDog;

 private:
  void WhenStarted() override {}
  void WhenEntered(engine::Collider& other) override;
  bool CallsForHelp() const override;
  void WhenUnguarded() override;
};

}  // namespace game
