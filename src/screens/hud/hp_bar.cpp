#include "screens/hud/hp_bar.h"

#include "core/camera/camera_mover.h"
#include "core/level/game_scene.h"
#include "engine/ui/image.h"

namespace game {

void HpBar::SetDamag(float f) { fill->fill = f; }

void HpBar::WhenStarted() {
  const GameScene* scene = GameScene::Current();
  if (scene && scene->Camera) camera = scene->Camera->Owner();
}

void HpBar::EachFrame() {
  if (camera) Owner().LookAt(camera->Position());
}

}  // namespace game
