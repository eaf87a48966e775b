/*
 * Registers with the pointers form at the start, and is active only in its own world with its
 * fence built.
 */
#include "screens/travel/way_to_mine.h"

#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "screens/battle/pointers_ui.h"
#include "screens/hud/menu_ui.h"

namespace game {

bool WayToMine::IsPointerActive() {
  const GameScene* scene = GameScene::Current();
  return scene && scene->World == world && SLS::Data().Game.FireFance.at(gate).IsBuild;
}

void WayToMine::WhenStarted() { Menu().PointersUI->AddTarget(*this); }

}  // namespace game
