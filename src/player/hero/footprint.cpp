/*
 * Reports what the hero's drawn outline enters and leaves to his body, and measures distances from
 * that outline.
 */
#include "player/hero/footprint.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "player/hero/player_body.h"
#include "player/hero/stature.h"

namespace game {

PlayerBody* Footprint::BodyOf(const engine::Collider& collider) {
  const auto* footprint = collider.Sibling<Footprint>();
  return footprint ? footprint->body.Get() : nullptr;
}

engine::Vec3 Footprint::NearestCovered(engine::Vec3 feet, engine::Vec3 point) {
  // The covered ground is a line from the feet towards -x; only x is clamped, while height and z
  // stay those of the feet.
  return {std::clamp(point.x, feet.x - stature::kTouchDepth, feet.x), feet.y, feet.z};
}

float Footprint::DistanceFromBody(engine::Vec3 feet, engine::Vec3 point) {
  // Within kHalfWidth of that line the difference would be negative, so it is held at 0.
  return std::max(0.0F, engine::Distance(NearestCovered(feet, point), point) - stature::kHalfWidth);
}

void Footprint::WhenEntered(engine::Collider& other) {
  if (body) body->StepOn(other.Owner());
}

void Footprint::WhenExited(engine::Collider& other) {
  if (body) body->StepOff(other.Owner());
}

}  // namespace game
