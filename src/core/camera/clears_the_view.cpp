#include "core/camera/clears_the_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/helpers/showing.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_view.h"
#include "engine/math/geometry.h"
#include "engine/scene/clock.h"
#include "player/hero/player.h"
#include "player/hero/stature.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kSeenThrough = 0.3F;
constexpr float kFadeSeconds = 0.25F;
// His feet and his head, above where he stands.
constexpr std::array<float, 2> kHeroHeights{0.6F, stature::kHeadHeight - Player::kHoverHeight};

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
  const Player* hero = Hero().Get();
  bool hides = false;
  if (camera && hero) {
    const Vec3 eye = Owner().ToLocal(camera->Position());
    for (const float height : kHeroHeights) {
      const Vec3 head = Owner().ToLocal(hero->Position() + height * engine::kUp);
      hides = hides || engine::SegmentCrossesBox(eye, head, min_, max_);
    }
  }
  alpha_ = FadeStep(alpha_, !hides, kFadeSeconds, kSeenThrough);
  for (const engine::Ref<engine::MeshView>& view : views_) {
    if (view) view->tint.a = alpha_;
  }
}

}  // namespace game
