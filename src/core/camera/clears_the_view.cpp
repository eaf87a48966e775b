#include "core/camera/clears_the_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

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
/// On the sure side of the rounding between its frame and the world.
constexpr float kRounding = 0.001F;

}  // namespace

// Most of what may hide him stands far from the lines of sight. A box round it in the world tells so without turning
// the lines into its own frame: the box of its drawing while it stands still, measured once, and the box of a ball
// round that while it moves, such as an enemy does.
std::optional<ClearsTheView::Bounds> ClearsTheView::InTheWorld() {
  const engine::Transform& world = Owner().World();
  // Flattened along an axis, it is seen through its own frame alone.
  if (world.scale.x == 0 || world.scale.y == 0 || world.scale.z == 0) return std::nullopt;
  if (const std::uint32_t stamp = Owner().PoseStamp(); std::exchange(world_stamp_, stamp) != stamp) {
    world_.reset();
    const Vec3 centre = Owner().ToWorld((min_ + max_) * 0.5F);
    const float reach = engine::Length(glm::abs(world.scale) * (max_ - min_) * 0.5F) + kRounding;
    return Bounds{centre - reach, centre + reach};
  }
  if (!world_) {
    Bounds bounds{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 local{corner & 1 ? max_.x : min_.x, corner & 2 ? max_.y : min_.y, corner & 4 ? max_.z : min_.z};
      const Vec3 at = Owner().ToWorld(local);
      bounds = {glm::min(bounds.min, at - kRounding), glm::max(bounds.max, at + kRounding)};
    }
    world_ = bounds;
  }
  return world_;
}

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
    const Vec3 eye = camera->Position();
    const Vec3 feet = hero->Position();
    Bounds sight{glm::min(eye, feet), glm::max(eye, feet)};
    for (const float height : kHeroHeights) {
      const Vec3 head = feet + height * engine::kUp;
      sight = {glm::min(sight.min, head), glm::max(sight.max, head)};
    }
    const std::optional<Bounds> box = InTheWorld();
    const bool apart =
        box && (glm::any(glm::lessThan(box->max, sight.min)) || glm::any(glm::lessThan(sight.max, box->min)));
    hides = !apart && Hides(eye, feet);
  }
  alpha_ = FadeStep(alpha_, !hides, kFadeSeconds, kSeenThrough);
  // Whole, and whole the frame before, it needs no painting: nothing else tints it otherwise than whole. While it is
  // see-through it is painted each frame, over a flash of a hit.
  if (alpha_ == 1 && std::exchange(painted_, alpha_) == 1) return;
  painted_ = alpha_;
  for (const engine::Ref<engine::MeshView>& view : views_) {
    if (view) view->tint.a = alpha_;
  }
}

bool ClearsTheView::Hides(Vec3 eye, Vec3 feet) const {
  const Vec3 from = Owner().ToLocal(eye);
  return std::ranges::any_of(kHeroHeights, [&](float height) {
    return engine::SegmentCrossesBox(from, Owner().ToLocal(feet + height * engine::kUp), min_, max_);
  });
}

}  // namespace game
