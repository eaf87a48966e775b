/*
 * Projects its object's world position onto the screen after the camera's late update and moves a
 * HUD element there. The element is spawned on the first late frame that has a camera, and again
 * after a disable destroyed it.
 */
#include "screens/hud/screen_pin.h"

#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "screens/hud/menu_ui.h"

namespace game {

engine::HookOrder ScreenPin::Order() const {
  constexpr int kAfterTheCamera = 1000;
  return {.late = kAfterTheCamera};
}

void ScreenPin::EachLateFrame() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  engine::Object& hud = *Menu().GameButtons;
  if (!shown_) shown_ = element.SpawnUnder(hud);
  const engine::Vec3 pixel = camera->WorldToScreen(Position());
  shown_->SetActive(pixel.z > 0);
  // The offset is in canvas units, so at a HUD scale of 2 an offset of 10 moves the element by 20
  // pixels.
  shown_->SetPosition({engine::Vec2(pixel) + offset * hud.World().scale.x, 0});
}

void ScreenPin::WhenDisabled() {
  if (shown_) shown_->Destroy();
  shown_ = nullptr;
}

}  // namespace game
