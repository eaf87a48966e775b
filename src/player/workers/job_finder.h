#pragma once

#include "engine/scene/component.h"

namespace engine {
class Agent;
class Collider;
class SphereCollider;
}  // namespace engine

namespace game {

class Worker;

/// A worker's search: a sphere that sweeps outward again and again and tries the way to what it touches. It sits on an
/// object of its own below the worker.
class JobFinder : public engine::Component {
 public:
  engine::Ref<engine::SphereCollider> finder;
  engine::Ref<engine::Agent> agent;

  /// Forgets the job and searches, unless it is searching already.
  void StartFind();
  void StopFind();
  virtual void ForgetJob() = 0;

 protected:
  virtual Worker& Seeker() const = 0;

  /// Called with each object that the sweep touches, one path check at a time.
  virtual void Consider(engine::Object& candidate) = 0;

  /// Takes the candidate as the job and returns where the worker should walk.
  virtual engine::Vec3 Accept(engine::Object& candidate) = 0;

  /// Holds the worker still for a moment, and accepts the candidate if its path then ends at `goal`.
  void Try(engine::Object& candidate, engine::Vec3 goal);

 private:
  void WhenStarted() override { StartFind(); }
  void WhenEntered(engine::Collider& other) override;
  engine::Routine Sweep();
  engine::Routine CheckPath(engine::Ref<engine::Object> candidate, engine::Vec3 goal);

  engine::RoutineHandle find;
  engine::RoutineHandle checkFind;
};

}  // namespace game
