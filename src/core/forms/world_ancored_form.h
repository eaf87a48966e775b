#pragma once

#include "core/forms/ui_form.h"

namespace engine {
class UiRect;
}  // namespace engine

namespace game {

/// Keeps its centre over a point of the world. Its anchor and pivot are the lower left corner, and without an
/// `Anchor` it cannot be shown.
class WorldAncoredForm : public UIForm {
 public:
  engine::Ref<engine::Object> Anchor;

  void SetPosition(engine::Vec3 position);

 private:
  void InitInternal() override;
  void ShowInternal() override;
  void HideInternal() override;

  engine::Routine FollowAnchor();

  engine::Ref<engine::UiRect> rectTransform;
  engine::RoutineHandle UpdatePosId;
};

}  // namespace game
