#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/agent.h"
#include "engine/navigation/walk_mesh.h"

namespace engine {

/// An agent's place on the mesh and its way to its destination.
class Walker {
 public:
  explicit Walker(Agent& agent) : agent_(agent) {}

  /// Forgets all of it.
  void Reset();
  void Unplace() { placed_ = false; }
  void SetDestination(Vec3 point);

  /// Finds its footing after a move by hand or a change of the mesh. False when there is no ground near.
  bool Place(WalkMesh& mesh);

  /// Brings the route up to date. Searching is what costs, so an old route serves for a moment longer unless the
  /// answer must be `exact`, and no search starts once `searches` has run out.
  void Plan(WalkMesh& mesh, int& searches, bool exact);

  /// Sets the velocity toward the next corner.
  void Steer(WalkMesh& mesh, float seconds);

  /// Slides to a point over the mesh and takes the object along.
  void MoveTo(WalkMesh& mesh, Vec3 point, float seconds);

  const Agent& Owner() const { return agent_; }
  const std::optional<Vec3>& Destination() const { return destination_; }
  Vec3 Position() const;
  Vec3 Velocity() const { return velocity_; }
  Vec3 RouteEnd() const;
  float RouteLength(const WalkMesh& mesh) const;

 private:
  void Search(WalkMesh& mesh);
  Vec3 WantedVelocity(WalkMesh& mesh, float seconds);

  Agent& agent_;
  dtPathCorridor corridor_;
  std::optional<Vec3> destination_;
  std::optional<Vec3> searched_for_;  // What the route was found for.
  Vec3 aimed_at_;                     // Where its end was last dragged to.
  Vec3 shown_;
  Vec3 velocity_ = kZero;
  float route_age_ = 0;
  float until_shortcut_ = 0;
  int revision_ = 0;
  bool complete_ = false;
  bool allocated_ = false;
  bool placed_ = false;
};

}  // namespace engine
