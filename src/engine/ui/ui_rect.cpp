/*
 * Lays out rectangles against their parents and converts between anchored, local and screen
 * coordinates. The object's local position is what is stored; the anchored one is derived by
 * taking off `anchor_point_`. `FollowParent` recomputes the anchor point and the size, then does
 * the same for the children.
 */
#include "engine/ui/ui_rect.h"

namespace engine {

UiRect& UiRect::Create(Object& parent, std::string name, const Placement& placement) {
  UiRect& rect = parent.AddChild(std::move(name)).Add<UiRect>();
  rect.Place(placement);
  return rect;
}

void UiRect::Place(const Placement& placement) {
  anchor_min_ = placement.anchor_min;
  anchor_max_ = placement.anchor_max;
  pivot_ = placement.pivot;
  extra_size_ = placement.size;
  FollowParent();
  // Comes after `FollowParent`, since the position is counted from the anchor point computed
  // there.
  SetAnchoredPosition(placement.position);
}

Placement UiRect::GetPlacement() const { return {anchor_min_, anchor_max_, pivot_, AnchoredPosition(), extra_size_}; }

Vec2 UiRect::AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - anchor_point_; }

void UiRect::SetAnchoredPosition(Vec2 position) {
  Owner().SetLocalPosition({anchor_point_ + position, Owner().LocalPosition().z});
}

void UiRect::SetSize(Vec2 size) {
  if (size == size_) return;
  // Only the part beyond the anchors' span changes: going from 80 to 90, an extra size of -20
  // becomes -10.
  extra_size_ += size - size_;
  FollowParent();
}

Rect UiRect::ScreenRect() const {
  const Rect local = LocalRect();
  return {Owner().ToWorld({local.min, 0}), Owner().ToWorld({local.max, 0})};
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 screen_point) const {
  const Transform& world = Owner().World();
  if (world.scale.x == 0 || world.scale.y == 0) return std::nullopt;
  // Undoes position, rotation and scale in that order.
  return Vec2(glm::conjugate(world.rotation) * Vec3(screen_point - Vec2(world.position), 0)) / Vec2(world.scale);
}

bool UiRect::ContainsScreenPoint(Vec2 screen_point) const {
  const std::optional<Vec2> local = ScreenToLocal(screen_point);
  return local && LocalRect().Contains(*local);
}

UiRect* UiRect::ParentRect() const { return Owner().Parent() ? Owner().Parent()->Get<UiRect>() : nullptr; }

void UiRect::FollowParent() {
  const UiRect* parent = ParentRect();
  const Rect frame = parent ? parent->LocalRect() : Rect{};
  const Vec2 anchor_point = frame.min + frame.Size() * glm::mix(anchor_min_, anchor_max_, pivot_);
  if (anchor_point != anchor_point_) {
    // Read before the anchor point changes, as it is computed from it; writing it back keeps the
    // offset from the anchors.
    const Vec2 position = AnchoredPosition();
    anchor_point_ = anchor_point;
    SetAnchoredPosition(position);
  }
  // A parent 100 wide, anchors at 0 and 1 and an extra size of -20 give 80.
  size_ = frame.Size() * (anchor_max_ - anchor_min_) + extra_size_;
  for (const auto& child : Owner().Children()) {
    if (UiRect* rect = child->Get<UiRect>()) rect->FollowParent();
  }
}

}  // namespace engine
