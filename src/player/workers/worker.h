#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/template.h"

namespace engine {
class Agent;
class Animator;
class Collider;
}  // namespace engine

namespace game {

class Coin;
class JobFinder;
class SawMill;

enum class LumberJackState { Idle, Move, Punch, SetResouurses, MoveToHome };

/// Works on its own between waves: walks to the job that its finder picks, does it, and takes what it earned to the
/// sawmill. Goes home when a wave starts, and stays there until one ends.
class Worker : public engine::Component {
 public:
  /// Values of the animator's "state".
  enum Motion { kStanding, kWalking, kStriking, kCranking };

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Agent> agent;
  engine::Ref<game::SawMill> SawMill;
  engine::Template<Coin> wood;
  LumberJackState State = LumberJackState::Idle;
  int resourses = 0;  // The wood that it carries.

  /// Applies the saved speed upgrade.
  void UpduteWorker();

  /// Ends the job and adds its yield to the load.
  void SetResourses(int res);

  void MoveToHome();
  void MoveToFarm();

  /// Sets out for the job that the finder has accepted.
  void TakeJob(engine::Vec3 destination);

  /// The blow of its tool, at the moment that the animation says.
  virtual void Punch() = 0;

  /// A captive neither searches nor heeds the waves.
  virtual bool IsFree() const { return true; }

 protected:
  void WhenStarted() override;

  virtual JobFinder& Finder() const = 0;
  virtual engine::Event<>& UpgradeEvent() const = 0;
  virtual float SpeedBonusPercent() const = 0;

  /// Where the finder's job is done; nothing when it has none or the job is finished.
  virtual std::optional<engine::Vec3> JobSpot() const = 0;
  virtual float Reach() const = 0;
  virtual void ShowWork() = 0;
  virtual void ShowWalk() { SetMotion(kWalking); }

  void SetMotion(Motion motion) const;

  engine::Vec3 startPos = engine::kZero;  // Home.

 private:
  void WhenDisabled() override;
  void EachFrame() override;
  void WhenEntered(engine::Collider& other) override;

  void Wait();
  void WalkToJob();
  void Work();
  void CarryLoad();
  void WalkHome();
  void Halt();
  engine::Routine SetWood(engine::Ref<game::SawMill> sawMill);

  engine::RoutineHandle SetMoneyCor;
  float moveSpeed = 0;  // Before upgrades.
};

}  // namespace game
