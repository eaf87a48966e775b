#include "engine/navigation/agent.h"

#include "engine/navigation/crowd.h"

namespace engine {
namespace {

/// The mesh on which the walker's route is now exact, or null when it has none.
WalkMesh* PlanNow(Walker& walker) {
  WalkMesh* mesh = walker.Owner().IsLive() ? Crowd::Current().Mesh() : nullptr;
  if (!mesh || !walker.Place(*mesh)) return nullptr;
  int searches = 1;
  walker.Plan(*mesh, searches, /*exact=*/true);
  return mesh;
}

}  // namespace

Agent::Agent() : walker_(std::make_unique<Walker>(*this)) {}

Agent::~Agent() = default;

void Agent::SetDestination(Vec3 point) {
  // Not `IsLive`: a creation hook may send an agent whose enable hook is still to come.
  if (IsEnabled() && IsActive() && IsFinite(point)) walker_->SetDestination(point);
}

Vec3 Agent::Destination() const { return walker_->Destination().value_or(Position()); }

Vec3 Agent::Velocity() const { return walker_->Velocity(); }

float Agent::RemainingDistance() {
  const WalkMesh* mesh = PlanNow(*walker_);
  return mesh ? walker_->RouteLength(*mesh) : 0;
}

Vec3 Agent::PathEnd() { return PlanNow(*walker_) ? walker_->RouteEnd() : Position(); }

void Agent::WhenEnabled() { Crowd::Current().Add(*walker_); }

void Agent::WhenDisabled() {
  Crowd::Current().Remove(*walker_);
  walker_->Reset();
}

}  // namespace engine
