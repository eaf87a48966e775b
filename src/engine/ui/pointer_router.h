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

  PointerEvent event_;
  Ref<Component> pressed_;
  Ref<Component> dragged_;
};

}  // namespace engine
