#pragma once

#include "engine/math/math.h"

/// A component hears of the pointer by also deriving from these. An event goes to the topmost element hit and from
/// there up to the first object with a live handler of its kind. On letting go the order is: release, click, drop.
namespace engine {

struct PointerEvent {
  Vec2 position;  // In pixels from the lower left.
  Vec2 press_position;
  Vec2 delta;            // Since the last drag event.
  bool dragged = false;  // A drag handler has taken this press.
};

class PressHandler {
 public:
  virtual void WhenPressed(const PointerEvent& /*event*/) {}

  /// Goes to whoever took the press, wherever the pointer is by now.
  virtual void WhenReleased(const PointerEvent& /*event*/) {}

  /// Released over the element that was pressed, and not dragged.
  virtual void WhenClicked(const PointerEvent& /*event*/) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  /// How many canvas units a press must travel to become a drag.
  virtual float DragThreshold() const { return 20; }

  virtual void WhenDragged(const PointerEvent& event) = 0;
  virtual void WhenDragEnded(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

class DropHandler {
 public:
  /// A drag ended over this element.
  virtual void WhenDropped(const PointerEvent& event) = 0;

 protected:
  ~DropHandler() = default;
};

}  // namespace engine
