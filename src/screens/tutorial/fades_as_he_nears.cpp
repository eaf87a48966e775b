#include "screens/tutorial/fades_as_he_nears.h"

#include <algorithm>

#include "core/level/game_scene.h"
#include "engine/ui/ui_rect.h"
#include "player/hero/player.h"

namespace game {

void FadesAsHeNears::EachLateFrame() {
  const GameScene* scene = GameScene::Current();
  if (!scene) return;
  const float away = engine::Length(engine::Flat(scene->Player->Position() - place_->Position()));
  Sibling<engine::UiRect>()->opacity = std::clamp((away - gone) / (whole - gone), 0.0F, 1.0F);
}

}  // namespace game
