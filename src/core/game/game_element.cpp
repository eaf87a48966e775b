/*
 * Keeps a scene object from being switched after its destruction, and tests its position against
 * the main camera's view.
 */
#include "core/game/game_element.h"

#include "engine/graphics/camera.h"

namespace game {

void GameElement::SetVisible(bool visible) {
  if (!isDestroyed) SetActive(visible);
}

bool GameElement::VisibleInCam() const {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || !Visible()) return false;
  const engine::Vec3 seen = camera->WorldToViewport(Position());
  // The depth test rejects points behind the camera, whose other coordinates can still be in
  // range.
  return seen.x > 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 && seen.z > 0;
}

}  // namespace game
