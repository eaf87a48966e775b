/*
 * Runs a level from start to stop: it restores progress, sets up the menu, shows the steering hint
 * and keeps the clocks for saving and haptics. `WhenCreated` registers the scene with `GameC`,
 * where `Current`, `RunningLevel` and `GatedPulse` then find it. `StartScene` connects the idle
 * notice to `ShowHint`, and `StopScene` disconnects it. Some steps follow the start with a delay:
 * the buttons and the haptic clock after 0.1 s, the tutorial check after 0.5 s.
 */
#include "core/level/game_scene.h"

#include "base/buildings/fermer_house.h"
#include "base/power/transformator.h"
#include "base/travel/train.h"
#include "core/audio/music_manager.h"
#include "core/book/tutorial_book.h"
#include "core/book/tutorial_item.h"
#include "core/camera/camera_mover.h"
#include "core/game/game_c.h"
#include "core/helpers/showing.h"
#include "core/input/input_controller.h"
#include "core/save/sls.h"
#include "engine/graphics/camera.h"
#include "engine/platform/preferences.h"
#include "engine/scene/clock.h"
#include "player/hero/player_body.h"
#include "screens/battle/pointers_ui.h"
#include "screens/battle/start_boss_button.h"
#include "screens/battle/wave_count.h"
#include "screens/hud/coins_form.h"
#include "screens/hud/fermer_counters.h"
#include "screens/hud/get_all_money.h"
#include "screens/hud/menu_ui.h"
#include "screens/travel/go_panels.h"
#include "screens/travel/mine_spavner_ui.h"
#include "screens/tutorial/tutor.h"
#include "screens/weapons/inventori_ui.h"
#include "services/shop/game_purchase.h"

namespace game {

using engine::Clock;

namespace {

constexpr float kTutorDelay = 0.5F;
constexpr float kButtonsDelay = 0.1F;
constexpr float kHapticGap = 0.15F;
constexpr float kFlushInterval = 60;

}  // namespace

GameScene* GameScene::Current() { return GameC::Instance ? GameC::Instance->GameScene.Get() : nullptr; }

void GameScene::StartScene() {
  GameSceneBase::StartScene();
  ObtainedCoins = 0;
  const MenuUI& menu = *MenuUI::Instance;
  menu.GamePurchase->Init();
  GameC::Instance->GameInput(true);
  menu.TutorialBook->Show();
  AimPointers();
  // Subscribed before the notice is forced, so that the forced one already reaches `ShowHint`.
  InputController::Instance->OnUserDelay.Add(this, &GameScene::ShowHint);
  if (!HasSteeredBefore()) InputController::Instance->ForceInvokeUserDelay();
  for (const auto& generator : transformator) generator->Init();
  CallLater(kTutorDelay, [this] { DelayedCall(); });
  MusicManager::Instance->Init();
  menu.GetAllMoney->Init();
  RestoreProgress();
  menu.LoadingPanel->SetActive(false);
  if (Train) Train->UpduteIcon();
  menu.MineSpavnerUI->Hide();
  menu.LiftUI->Hide();  // A hero who fell in the mine never walked away from these.
  menu.TrolleyUI->Hide();
  menu.WaveCount->Init();
  // Counts for `World`, so it has to come after `RestoreProgress`, which loads that.
  CalculateFermerHouse();
  StartRoutine(ShowButtonsThenCount());
}

void GameScene::StopScene() {
  // Without this, the idle notice would still call up the hint for a stopped level.
  InputController::Instance->OnUserDelay.Remove(this, &GameScene::ShowHint);
  MenuUI::Instance->PointersUI->Hide();
  GameSceneBase::StopScene();
}

void GameScene::CalculateFermerHouse(game::World world) {
  FermerIcon& icon = *MenuUI::Instance->FermerIcon;
  // Summed afresh, so repeated calls don't add up: built hotels of this world with 3 of 4 and 1 of
  // 6 workers give 4 of 10.
  icon.Max = 0;
  icon.Curent = 0;
  for (const auto& hotel : FermerHouses) {
    if (!hotel || hotel->World != world || !hotel->IsBuild) continue;
    icon.Max += hotel->Max;
    icon.Curent += hotel->CurWorkers;
  }
  icon.UpdutePanel();
}

// Matches the generator's own `Index`, not its place in the list; null if none has it.
Transformator* GameScene::GetTransformator(int index) const {
  for (const auto& generator : Transformators) {
    if (generator && generator->Index == index) return generator.Get();
  }
  return nullptr;
}

bool GameScene::HapticGate() {
  // `LastHaptic` is the time since the last grant, not a moment. A pulse asked for 0.1 s after a
  // grant is refused and leaves the count running; one at 0.2 s is granted and restarts it.
  if (LastHaptic <= kHapticGap) return false;
  LastHaptic = 0;
  return true;
}

void GameScene::EnableInventory() {
  inventory = !inventory;
  const MenuUI& menu = *MenuUI::Instance;
  menu.GameButtons->SetActive(!inventory);
  // Game time stops while the weapon view is open, which also holds up the haptic and save clocks.
  Clock::SetScale(inventory ? 0 : 1);
  Camera->SetActive(!inventory);
  if (inventoryCamera) inventoryCamera->SetActive(inventory);
  if (inventory) {
    menu.coinsUI->Hide();
    menu.InventoriUI->Show();
  } else {
    menu.coinsUI->Show();
    menu.InventoriUI->Hide();
  }
}

void GameScene::WhenCreated() {
  GameC::Instance->GameScene = this;
  MenuUI::Instance->StartBossButton->SetIcon();
}

void GameScene::AimPointers() {
  MenuUI::Instance->PointersUI->SetPlayer(Player->Owner(), Camera->Owner().Require<engine::Camera>());
}

engine::Routine GameScene::HapticClock() {
  for (;;) {
    LastHaptic += Clock::Delta();
    co_await engine::NextFrame{};
  }
}

void GameScene::EachFrame() {
  saveTime += Clock::Delta();
  if (saveTime <= kFlushInterval) return;
  saveTime = 0;
  engine::Preferences::Current().Flush();
}

// The hand teaches steering. It greets a start only until he has steered once: this time, or on the way to the first
// gate, which he walks to. After that it comes back only after a long rest in calm, never over a fight.
bool GameScene::HasSteeredBefore() {
  return InputController::Instance->HasSteered() || SLS::Data().Game.FireFance[0].IsBuild;
}

void GameScene::ShowHint(bool show) {
  TutorialItem& hint = *MenuUI::Instance->TutorialHint;
  if (show && !IsStartWave) {
    hint.Show();
  } else {
    hint.Hide();
  }
}

void GameScene::DelayedCall() {
  if (Tutor) Tutor->CheckStep();
}

void GameScene::RestoreProgress() {
  const GameData& game = SLS::Data().Game;
  World = game.World.Value();
  if (World == World::Second) Player->Model->SetTutorTarget(nullptr);
  // Without the first train part, the weapon button, the shop and the reward stay as they are.
  if (!game.TrainParts[0]) return;
  MenuUI::Instance->InventoryShowButton->SetActive(true);
  SetShown(SetWeaponShop, true);
  SetShown(purchaseReward, true);
}

engine::Routine GameScene::ShowButtonsThenCount() {
  co_await engine::Seconds{kButtonsDelay};
  MenuUI::Instance->GameButtons->SetActive(true);
  // The gate grants nothing until this clock has run for more than 0.15 s.
  StartRoutine(HapticClock());
}

engine::Ref<GameScene> RunningLevel() { return GameScene::Current(); }

void GatedPulse(engine::HapticPulse pulse) {
  const engine::Ref<GameScene> level = RunningLevel();
  // Asking the gate uses up the grant, so ask only when a pulse follows at once.
  if (level && level->HapticGate()) engine::Haptics::Pulse(pulse);
}

}  // namespace game
