#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// A window on a taller child, which is dragged up and down and glides on in real time. Switched off, it stands
/// still and leaves drags to its ancestors.
class ScrollView : public Component, public DragHandler {
 public:
  /// With its anchors and pivot at the top.
  Ref<UiRect> content;

  /// At once, and stops a throw.
  void ScrollToTop();

 private:
  void WhenCreated() override;
  void WhenDisabled() override;
  void EachFrame() override;
  void WhenDragged(const PointerEvent& event) override;
  void WhenDragEnded(const PointerEvent& /*event*/) override { held_ = false; }
  void ScrollBy(float distance);

  bool held_ = false;
  float pulled_ = 0;  // In this frame.
  float speed_ = 0;
};

}  // namespace engine
