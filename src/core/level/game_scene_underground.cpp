/*
 * Controls the mine: on creation it registers itself as the game's scene controller, and on start
 * it takes the world from the save and sets up the shared menu. The wave and boss buttons are
 * hidden as the scene starts.
 */
#include "core/level/game_scene_underground.h"

#include "core/game/game_c.h"
#include "core/helpers/showing.h"
#include "core/save/sls.h"
#include "player/hero/player_body.h"
#include "screens/battle/start_boss_button.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/menu_ui.h"
#include "screens/travel/mine_spavner_ui.h"
#include "services/shop/game_purchase.h"

namespace game {

GameSceneUnderground* GameSceneUnderground::Current() {
  // The cast gives null both when no controller runs and when another level's does, so callers
  // have to check.
  return dynamic_cast<GameSceneUnderground*>(GameScene::Current());
}

void GameSceneUnderground::StartScene() {
  SetActive(true);
  AimPointers();
  const MenuUI& menu = *MenuUI::Instance;
  menu.GamePurchase->Init();
  World = SLS::Data().Game.World.Value();
  menu.StartBossButton->SetActive(false);
  menu.StartWaveButton->SetActive(false);
  menu.LoadingPanel->SetActive(false);
  if (SLS::Data().Game.FireFance[0].IsBuild) menu.MineSpavnerUI->Show();
  StartRoutine(HapticClock());
}

void GameSceneUnderground::PlayerAnimation() {
  Player->Model->SetActive(false);
  SetShown(PlayerAnim, true);
}

void GameSceneUnderground::WhenCreated() {
  GameC::Instance->GameScene = this;
  MenuUI::Instance->StartBossButton->SetActive(false);
}

}  // namespace game
