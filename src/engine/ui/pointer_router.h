#pragma once

#include "engine/platform/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// Turns the pointer's actions into the events of the screen canvases' elements.
class PointerRouter : public System {
 public:
  PointerRouter();

 private:
  void Route(PointerAction action);
  void Press();
  void Move();
  void Release();
  void PassDragOn();

  PointerEvent event_;
  Ref<Component> pressed_;
  Ref<Component> dragged_;
  Ref<Object> passer_;  // The element that passes a drag begun on it, while the press has found no taker.
};

}  // namespace engine
