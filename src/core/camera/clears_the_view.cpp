#include "core/camera/clears_the_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_view.h"
#include "engine/scene/clock.h"
#include "player/hero/player.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kSeenThrough = 0.3F;
constexpr float kFadeSeconds = 0.25F;
constexpr std::array<float, 2> kHeroHeights{0.6F, 2.4F};  // His feet and his head.

/// Whether the segment from `from` to `to` passes through the box.
bool Crosses(Vec3 from, Vec3 to, Vec3 min, Vec3 max) {
  float enter = 0;
  float leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float run = to[axis] - from[axis];
    if (std::abs(run) < 1e-6F) {
      if (from[axis] < min[axis] || from[axis] > max[axis]) return false;
      continue;
    }
    const float a = (min[axis] - from[axis]) / run;
    const float b = (max[axis] - from[axis]) / run;
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
    if (enter > leave) return false;
  }
  return true;
}

}  // namespace

void ClearsTheView::WhenStarted() {
  for (engine::MeshView* view : Owner().GetAllInTree<engine::MeshView>()) {
    views_.emplace_back(*view);
    for (const engine::Face& face : view->mesh.Faces()) {
      for (const Vec3& drawn : {face.a, face.b, face.c}) {
        const Vec3 corner = Owner().ToLocal(view->Owner().ToWorld(drawn));
        if (corner.y < above_) continue;
        min_ = glm::min(min_, corner);
        max_ = glm::max(max_, corner);
      }
    }
  }
  min_.y = above_;
  if (min_.x > max_.x) SetEnabled(false);
}

void ClearsTheView::EachLateFrame() {
  const engine::Camera* camera = engine::Camera::Main();
  const GameScene* level = GameScene::Current();
  bool hides = false;
  if (camera && level && level->Player) {
    const Vec3 eye = Owner().ToLocal(camera->Position());
    for (const float height : kHeroHeights) {
      const Vec3 hero = Owner().ToLocal(level->Player->Position() + height * engine::kUp);
      hides = hides || Crosses(eye, hero, min_, max_);
    }
  }
  alpha_ = FadeStep(alpha_, !hides, kFadeSeconds, kSeenThrough);
  for (const engine::Ref<engine::MeshView>& view : views_) {
    if (view) view->tint.a = alpha_;
  }
}

}  // namespace game
