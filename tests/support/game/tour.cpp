/*
 * Takes a booted game along one fixed route to exercise a given save. The text goes into
 * Preferences before the boot, which loads it. The mine comes last, because going there leaves the
 * surface, where the screens and the fight take place.
 */
#include "support/game/tour.h"

#include <stdexcept>

#include "core/level/game_scene_underground.h"
#include "core/save/save_load_system.h"
#include "engine/platform/preferences.h"
#include "screens/battle/start_boss_button.h"
#include "screens/battle/start_wave_button.h"
#include "screens/rewards/weapon_chest_ui.h"
#include "screens/travel/vehicle_screens.h"
#include "screens/upgrades/hero_screens.h"
#include "screens/upgrades/resource_exchange_ui.h"
#include "screens/upgrades/squad_screens.h"
#include "screens/upgrades/trap_updute.h"
#include "screens/upgrades/worker_screens.h"
#include "screens/weapons/inventori_ui.h"

namespace support {
namespace {

// Four times the usual frame, so 1.5 seconds pass in 15 steps.
constexpr float kLongFrame = 0.1F;

void Linger(GameHarness& game, float seconds) { game.Step(static_cast<int>(seconds / kLongFrame), kLongFrame); }

void LookAtScreens(GameHarness& game) {
  const game::MenuUI& menu = GameHarness::Menu();
  for (game::UpgradeScreen* screen : std::initializer_list<game::UpgradeScreen*>{
           &*menu.HealUI, &*menu.WeaponShopUI, &*menu.DoorUI, &*menu.SawMillUIFirst, &*menu.SawMillUISecond,
           &*menu.RecrutingUI, &*menu.FriendUpdute, &*menu.DogUI}) {
    screen->Show();
    game.Step();
    for (const game::UpgradeRow& row : screen->Rows()) {
      // A row whose button cannot be reached is no failure here, so the answer is dropped on
      // purpose.
      if (row.view.button) std::ignore = game.Click(*row.view.button);
    }
    screen->Hide();
  }
  for (game::UIForm* screen : std::initializer_list<game::UIForm*>{&*menu.TrapUpduteUI, &*menu.ResourceExchangeUI,
                                                                   &*menu.InventoriUI, &*menu.WeaponChestUI}) {
    screen->Show();
    game.Step();
    screen->Hide();
  }
}

void Fight(GameHarness& game) {
  const game::MenuUI& menu = GameHarness::Menu();
  // The boss is tried first, then the wave. When neither button can be clicked, the level is told
  // directly, so the tour does not depend on what the save puts on screen.
  if (!game.Click(*menu.StartBossButton) && !game.Click(*menu.StartWaveButton)) GameHarness::Level().StartWave();
  Linger(game, 2);
}

void GoDownTheMine(GameHarness& game) {
  game::GameC::Instance->MoveToMine();
  // The surface may still be the current scene, so the type is checked, not just that there is
  // one.
  const auto arrived = [] { return dynamic_cast<game::GameSceneUnderground*>(game::GameScene::Current()) != nullptr; };
  if (!game.RunUntil(arrived, 1)) throw std::runtime_error("The mine did not start.");
  Linger(game, 1.5F);
}

}  // namespace

void TourWithSave(GameHarness& game, std::string_view text) {
  engine::Preferences::Current().Set(game::SaveLoadSystem::DataKey, std::string(text));
  game.Boot();
  Linger(game, 1.5F);
  LookAtScreens(game);
  Fight(game);
  GoDownTheMine(game);
}

}  // namespace support
