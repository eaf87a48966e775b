#pragma once

#include <optional>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// Where a rectangle lies in its parent's. Anchors and the pivot are fractions from the lower left; the rest is in
/// canvas units.
struct Placement {
  Vec2 anchor_min{0.5F, 0.5F};
  Vec2 anchor_max{0.5F, 0.5F};
  Vec2 pivot{0.5F, 0.5F};
  Vec2 position;  // Of the pivot, from the anchors.
  Vec2 size;      // Added to the span between the anchors.

  /// With its centre at `position` from one point of the parent.
  static Placement At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, {0.5F, 0.5F}, position, size}; }
  static Placement Centered(Vec2 position, Vec2 size) { return At({0.5F, 0.5F}, position, size); }

  /// All of the parent but a margin.
  static Placement Filling(Vec2 margin = {}) { return {{0, 0}, {1, 1}, {0.5F, 0.5F}, {}, margin * -2.0F}; }
};

namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5F, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5F};
inline constexpr Vec2 kCenter{0.5F, 0.5F};
inline constexpr Vec2 kRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5F, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// Makes its object an element of a canvas. The object's position is the rectangle's pivot, in pixels on a screen
/// canvas, and may be written, scaled and turned like any other. When the parent's rectangle changes size the object
/// moves along with its anchors; so a clip should move only elements that are anchored at their parent's pivot.
class UiRect : public Component {
 public:
  /// Adds a child object with a rectangle.
  static UiRect& Create(Object& parent, std::string name, const Placement& placement = Placement::Filling());

  void Place(const Placement& placement);
  Placement GetPlacement() const;

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

  /// Around the pivot, in the object's own space.
  Rect LocalRect() const { return {-pivot_ * size_, (1.0F - pivot_) * size_}; }

  /// From its lower left to its upper right corner in the world: pixels, on a screen canvas.
  Rect ScreenRect() const;

  /// Nothing while it is scaled to nothing.
  std::optional<Vec2> ScreenToLocal(Vec2 screen_point) const;
  bool ContainsScreenPoint(Vec2 screen_point) const;

  /// The rectangle of the parent object, or null.
  UiRect* ParentRect() const;

  /// Keeps the pointer from what lies beneath. An element that handles presses or drags does so anyway.
  bool blocks_pointer = false;

  /// A drag begun on it, or on anything that it holds, that nothing there takes, goes on to what lies beneath it. The
  /// press that began the drag is let go, so a button that it began on is not clicked.
  bool passes_drags = false;

  /// Its descendants are neither seen nor hit outside it. Only on a screen canvas.
  bool clips = false;

  // These change how it and its descendants are drawn, and nothing else.
  float opacity = 1;
  float drawn_scale = 1;
  bool greyed = false;

 private:
  void WhenEnabled() override { FollowParent(); }
  void FollowParent();

  Vec2 anchor_min_ = anchor::kCenter;
  Vec2 anchor_max_ = anchor::kCenter;
  Vec2 pivot_ = anchor::kCenter;
  Vec2 extra_size_;
  Vec2 size_;
  Vec2 anchor_point_;  // In the parent's space, as of the last layout.
};

}  // namespace engine
