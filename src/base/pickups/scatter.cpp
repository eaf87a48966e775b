/*
 * Works once, on creation: it raises the object and then kicks its body along a flattened random
 * vector, so the push varies in strength as well as in direction.
 */
#include "base/pickups/scatter.h"

#include "engine/physics/body.h"
#include "engine/scene/clock.h"

namespace game {

namespace {

constexpr float kSpeed = 4;

}  // namespace

void Scatter::WhenCreated() {
  Owner().SetPosition(Position() + engine::kUp * lift_);
  Owner().Require<engine::Body>().AddImpulse(engine::Flat(engine::Chance().InsideUnitSphere()) * kSpeed);
}

}  // namespace game
