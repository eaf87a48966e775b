/*
 * Moves tokens through the world toward a label that lives on the screen. The label's place is
 * turned into a world point at the token's own depth, and a call makes one frame's step. A caller
 * therefore repeats FlyToCounter frame after frame until it returns true.
 */
#include "base/pickups/counter_flight.h"

#include "engine/graphics/camera.h"
#include "engine/scene/clock.h"
#include "engine/ui/text.h"

namespace game {
namespace {

using engine::Clock;
using engine::Object;
using engine::Vec3;

constexpr float kLingerSeconds = 0.1F;

}  // namespace

Vec3 CounterPoint(const engine::Text& label, const Object& token) {
  const engine::Camera* camera = engine::Camera::Main();
  // Without a camera the token is its own target, so FlyToCounter measures a distance of 0 and
  // reports arrival at once.
  if (!camera) return token.Position();
  const Vec3 pixel = label.Position();
  return camera->ScreenToWorld({pixel.x, pixel.y, camera->WorldToScreen(token.Position()).z});
}

void FlyToward(Object& token, Vec3 point) {
  token.SetPosition(engine::MoveTowards(token.Position(), point, kTokenSpeed * Clock::Delta()));
}

bool FlyToCounter(Object& token, const engine::Text& label, float reach) {
  const Vec3 counter = CounterPoint(label, token);
  if (engine::Distance(token.Position(), counter) <= reach) return true;
  FlyToward(token, counter);
  return false;
}

void RemoveArrived(Object& token) { token.Destroy(kLingerSeconds); }

}  // namespace game
