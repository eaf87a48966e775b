#include "player/squad/camera_side.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/math/geometry.h"
#include "engine/physics/body.h"
#include "player/hero/player.h"

namespace game {
namespace {

/// From his feet towards the camera, behind them, and to either side.
constexpr float kDepth = 4.6F;
constexpr float kBehind = 0.5F;
constexpr float kHalfWidth = 3.2F;
/// How far outside it a fighter walks round it.
constexpr float kRoundMargin = 0.6F;
constexpr float kBeside = kHalfWidth + kRoundMargin;
constexpr float kSlowestGain = 0.5F;

}  // namespace

CameraSide::CameraSide(const Player& hero, const engine::Camera& camera) : hero_(hero.Position()) {
  const engine::Vec3 look = engine::Flat(camera.Owner().Forward());
  toward_ = engine::Length(look) > 0 ? -look / engine::Length(look) : engine::kRight;
  across_ = {toward_.z, 0, -toward_.x};
  if (hero.Rb) moving_ = Local(hero_ + hero.Rb->Velocity());
}

std::optional<CameraSide> CameraSide::Of(const engine::Ref<Player>& hero) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || !hero) return std::nullopt;
  return CameraSide(*hero, *camera);
}

engine::Vec3 CameraSide::WayTo(engine::Vec3 from, engine::Vec3 goal, float speed) const {
  const engine::Vec2 start = Local(from);
  if (Inside(start)) return World(WayOut(start, speed), goal.y);
  engine::Vec2 end = Local(goal);
  // Where he would stand before him, he stands beside him instead, on the side he comes from.
  if (Inside(end)) end.y = std::copysign(kBeside, start.y);
  if (!Crosses(start, end)) return World(end, goal.y);
  if (std::abs(start.y) < kHalfWidth) {
    // In line with him, before or behind: step aside first.
    const float side = std::abs(end.y) >= kHalfWidth ? end.y : start.y;
    return World({start.x, std::copysign(kBeside, side)}, goal.y);
  }
  // Beside him: along his side to the corner past him, or round behind him to the other side.
  const float along = end.x >= kDepth ? kDepth + kRoundMargin : -kBehind - kRoundMargin;
  return World({along, std::copysign(kBeside, start.y)}, goal.y);
}

bool CameraSide::Inside(engine::Vec2 point) {
  return point.x > -kBehind && point.x < kDepth && std::abs(point.y) < kHalfWidth;
}

bool CameraSide::Crosses(engine::Vec2 start, engine::Vec2 end) {
  return engine::SegmentCrossesBox({start, 0}, {end, 0}, {-kBehind, -kHalfWidth, -1}, {kDepth, kHalfWidth, 1});
}

engine::Vec2 CameraSide::Local(engine::Vec3 point) const {
  const engine::Vec3 offset = engine::Flat(point - hero_);
  return {glm::dot(offset, toward_), glm::dot(offset, across_)};
}

engine::Vec3 CameraSide::World(engine::Vec2 local, float height) const {
  const engine::Vec3 point = hero_ + toward_ * local.x + across_ * local.y;
  return {point.x, height, point.z};
}

engine::Vec2 CameraSide::WayOut(engine::Vec2 start, float speed) const {
  const float side = start.y < 0 ? -1.0F : 1.0F;
  const float ahead = (kDepth + kRoundMargin - start.x) / std::max(speed - moving_.x, kSlowestGain);
  const float aside = (kBeside - std::abs(start.y)) / std::max(speed - side * moving_.y, kSlowestGain);
  return ahead < aside ? engine::Vec2(kDepth + kRoundMargin, start.y) : engine::Vec2(start.x, side * kBeside);
}

}  // namespace game
