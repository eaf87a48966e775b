#pragma once

#include "engine/scene/object.h"

namespace engine {
class Text;
}

namespace game {

/// Units a second at which tokens fly.
inline constexpr float kTokenSpeed = 40;

/// How near to its counter a token has arrived.
inline constexpr float kCounterReach = 1;

/// The point of the world that covers a label of the resource bar, as deep in the view as `token`. Without a camera,
/// the token's own position.
engine::Vec3 CounterPoint(const engine::Text& label, const engine::Object& token);

/// One frame's flight toward a point.
void FlyToward(engine::Object& token, engine::Vec3 point);

/// One frame's flight toward a label. True, without moving, once the token is within `reach` of it.
bool FlyToCounter(engine::Object& token, const engine::Text& label, float reach = kCounterReach);

/// Removes a token a moment after it has arrived.
void RemoveArrived(engine::Object& token);

}  // namespace game
