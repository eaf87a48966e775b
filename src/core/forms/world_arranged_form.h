#pragma once

#include "core/forms/ui_form.h"

namespace engine {
class UiRect;
}  // namespace engine

namespace game {

/// A marker on the hub's canvas. Anchor it to the lower left corner.
class WorldArrangedForm : public UIForm {
 public:
  engine::Ref<engine::UiRect> rectTransform;

  void SetWorldPosition(engine::Vec3 wPosition);
  void SetCanvasPosition(engine::Vec3 cPosition);
};

}  // namespace game
