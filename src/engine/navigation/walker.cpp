/*
 * Walks one agent along a Detour corridor, a chain of polygons from its place to its target. In a
 * frame, Place ties the agent to the mesh, Plan updates the route, Steer sets the velocity, and
 * MoveTo takes the step once the crowd has been pushed apart; that order matters. Three points
 * tell how fresh the route is: destination_ is what was asked for, searched_for_ what the last
 * search was for, and aimed_at_ where the route's end was last dragged.
 */
#include "engine/navigation/walker.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

using glm::value_ptr;

constexpr float kHere = 0.05F;
constexpr float kAboutTurn = -0.8F;
constexpr int kCornersAhead = 3;
constexpr float kShortcutRange = 40;
constexpr float kShortcutInterval = 0.3F;

/// A destination that drifts drags the end of the route along; one that has jumped asks for a search.
constexpr float kJump = 3;
constexpr float kShortestRouteLife = 0.5F;
constexpr float kLongestDrag = 1.5F;

float FlatDistance(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }

}  // namespace

Vec3 Walker::Position() const { return glm::make_vec3(corridor_.getPos()); }

Vec3 Walker::RouteEnd() const { return searched_for_ ? glm::make_vec3(corridor_.getTarget()) : agent_.Position(); }

float Walker::RouteLength(const WalkMesh& mesh) const {
  if (!searched_for_) return 0;
  return Path{mesh.Corners(Position(), RouteEnd(), corridor_.getPath(), corridor_.getPathCount())}.Length();
}

void Walker::Reset() {
  SetDestination(agent_.Position());
  placed_ = false;
}

void Walker::SetDestination(Vec3 point) {
  if (FlatDistance(point, agent_.Position()) > kHere) {
    destination_ = point;
    return;
  }
  destination_.reset();
  searched_for_.reset();
  velocity_ = kZero;
}

bool Walker::Place(WalkMesh& mesh) {
  const bool untouched = placed_ && agent_.Position() == shown_;
  if (untouched && revision_ == mesh.Revision()) return true;
  revision_ = mesh.Revision();
  // Baking elsewhere leaves a valid route alone. An incomplete one is given up, since the change
  // may have opened a way.
  if (untouched && complete_ && corridor_.isValid(WalkMesh::kLongestRoute, &mesh.Query(), &mesh.Filter())) return true;

  searched_for_.reset();
  const auto spot = mesh.Nearest(IsFinite(agent_.Position()) ? agent_.Position() : shown_);
  placed_ = spot.has_value();
  if (!placed_) {
    velocity_ = kZero;
    return false;
  }
  if (!std::exchange(allocated_, true)) corridor_.init(WalkMesh::kLongestRoute);
  corridor_.reset(spot->polygon, value_ptr(spot->point));
  agent_.Owner().SetPosition(spot->point);
  // Read back rather than copied from the spot, so that the exact comparison with shown_ survives
  // rounding in the object's pose.
  shown_ = agent_.Position();
  return true;
}

void Walker::Plan(WalkMesh& mesh, int& searches, bool exact) {
  if (!destination_) return;
  if (searched_for_) {
    if (*destination_ == *searched_for_ && *destination_ == aimed_at_) return;
    const bool jumped = FlatDistance(*destination_, aimed_at_) > kJump;
    if (!exact && !jumped) {
      aimed_at_ = *destination_;
      corridor_.moveTargetPosition(value_ptr(aimed_at_), &mesh.Query(), &mesh.Filter());
      const bool blocked = FlatDistance(RouteEnd(), aimed_at_) > Navigation::kClearance;
      const float drift = FlatDistance(aimed_at_, *searched_for_);
      // An end held up short of its aim is searched again after 0.5 seconds and 0.95 of drift; one
      // that follows freely, after 1.5 seconds and 3 of drift.
      const bool due = blocked ? route_age_ > kShortestRouteLife && drift > Navigation::kClearance
                               : route_age_ > kLongestDrag && drift > kJump;
      if (!due) return;
    }
  }
  // The destination still differs from searched_for_, so it asks again next frame.
  if (searches <= 0) return;
  --searches;
  Search(mesh);
}

void Walker::Search(WalkMesh& mesh) {
  const WalkMesh::Spot here{corridor_.getFirstPoly(), Position()};
  const std::optional<WalkMesh::Spot> there = mesh.Nearest(*destination_);
  const WalkMesh::Route route = mesh.FindRoute(here, there.value_or(here));
  corridor_.setCorridor(value_ptr(route.end), route.polygons.data(), static_cast<int>(route.polygons.size()));
  complete_ = there && route.complete;
  // Notes the point asked for, not where the route ends, so an unreachable destination is not
  // searched for each frame.
  searched_for_ = aimed_at_ = *destination_;
  route_age_ = 0;
  until_shortcut_ = 0;
}

Vec3 Walker::WantedVelocity(WalkMesh& mesh, float seconds) {
  std::array<Vec3, kCornersAhead> corners;
  std::array<unsigned char, kCornersAhead> flags{};
  std::array<dtPolyRef, kCornersAhead> polygons{};
  const int count = corridor_.findCorners(value_ptr(corners[0]), flags.data(), polygons.data(), kCornersAhead,
                                          &mesh.Query(), &mesh.Filter());
  if (count == 0) return kZero;

  until_shortcut_ -= seconds;
  if (count > 1 && until_shortcut_ <= 0) {
    until_shortcut_ = kShortcutInterval;
    corridor_.optimizePathVisibility(value_ptr(corners[1]), kShortcutRange, &mesh.Query(), &mesh.Filter());
  }

  float speed = agent_.Speed();
  if ((flags[count - 1] & DT_STRAIGHTPATH_END) != 0) {
    float left = FlatDistance(Position(), corners[0]) - agent_.stopping_distance;
    for (int i = 1; i < count; ++i) left += FlatDistance(corners[i - 1], corners[i]);
    if (left <= kHere) return kZero;
    // The square root is the speed from which it can still brake to a halt at the end, and left /
    // seconds keeps one step from passing it. With an acceleration of 40 and 0.1 left the first
    // allows about 2.8; a frame of 0.1 seconds caps that at 1.
    speed = std::min({speed, std::sqrt(2 * agent_.acceleration * left), left / seconds});
  }
  return Normalized(Flat(corners[0] - Position())) * speed;
}

void Walker::Steer(WalkMesh& mesh, float seconds) {
  route_age_ += seconds;
  if (destination_ && !searched_for_) return;  // It keeps going while it waits for a search.
  const Vec3 wanted = destination_ ? WantedVelocity(mesh, seconds) : kZero;
  // Turning right round means that it overshot a corner or was shoved off its route.
  if (glm::dot(Normalized(wanted), Normalized(velocity_)) < kAboutTurn && route_age_ > kShortestRouteLife) {
    // Plan then searches from where it stands now; the age check keeps this from recurring every
    // frame.
    searched_for_.reset();
  }
  // Only gaining speed takes time: a wide turn would carry it past corners and round its destination.
  const float speed = std::min(Length(wanted), Length(velocity_) + agent_.acceleration * seconds);
  // Stopping is immediate and leaves exactly kZero, by which Jostle tells who stands.
  velocity_ = speed > 0 ? Normalized(wanted) * speed : kZero;
}

void Walker::MoveTo(WalkMesh& mesh, Vec3 point, float seconds) {
  if (point == Position() || !IsFinite(point)) return;
  // Slides along the mesh's edge, so a shove does not carry it off the ground.
  corridor_.movePosition(value_ptr(point), &mesh.Query(), &mesh.Filter());
  Quat rotation = agent_.Rotation();
  if (velocity_ != kZero) rotation = RotateTowards(rotation, LookRotation(velocity_), agent_.turn_speed * seconds);
  agent_.Owner().SetPose(Position(), rotation);
  // Otherwise the next Place would take this step for a placement by hand and drop the route.
  shown_ = agent_.Position();
}

}  // namespace engine
