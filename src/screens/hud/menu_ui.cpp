/*
 * Sets up the hub of screens, initialises those that need it and can clear the main ones away.
 * Creation publishes the hub and hooks the back button; initialising is a separate, later call,
 * and it uses the references without checking them, so they must be set by then.
 */
#include "screens/hud/menu_ui.h"

#include "base/power/progress_energy.h"
#include "core/book/tutorial_book.h"
#include "core/book/tutorial_item.h"
#include "core/forms/back_closes_top_panel.h"
#include "core/forms/level_ui.h"
#include "engine/platform/device.h"
#include "screens/battle/lose_ui.h"
#include "screens/battle/pointers_ui.h"
#include "screens/battle/wave_count.h"
#include "screens/hud/active_splash_ui.h"
#include "screens/hud/coins_form.h"
#include "screens/hud/settings_ui.h"
#include "screens/rewards/timed_rewards.h"
#include "screens/rewards/weapon_chest_ui.h"
#include "screens/travel/mine_spavner_ui.h"
#include "screens/travel/train_progress_ui.h"
#include "screens/upgrades/hero_screens.h"
#include "screens/upgrades/trap_updute.h"
#include "screens/weapons/inventori_ui.h"

namespace game {

void MenuUI::Init() {
  winUI->Init();
  loseUI->Init();
  InventoriUI->Init();
  // Goes opaque at once, so the fader stands over the screens initialised after it.
  activeSlashUI->ShowInstant();
  levelUI->Init();
  aboutUI->Init();
  TutorialBook->Init();
  TutorialHint->Init();
  ProgressEnergy->Init();
  PointersUI->Init();
  WaveCount->Init();
  TrapUpduteUI->Init();
  DalyReward->Init();
  // Besides being initialised, this one is also shown at the start.
  DalyReward->Show();
  WeaponShopUI->Init();
  WeaponChestUI->Init();
  TrainProgressUI->Init();
  MineSpavnerUI->Init();
}

void MenuUI::HideUI() {
  settingsUI->SetActive(false);
  levelUI->Hide();
  TutorialBook->Hide();
  coinsUI->Hide();
  winUI->Hide();
  loseUI->Hide();
}

void MenuUI::WhenCreated() {
  // The first hub keeps the place; another created while it is set does not replace it.
  if (!Instance) Instance = this;
  engine::Device::OnBack().Add(*this, CloseTopPanel);
  // The one reference checked before use, as it may be left unset.
  if (iPhoneMask) iPhoneMask->SetActive(false);
}

MenuUI& Menu() { return *MenuUI::Instance; }

}  // namespace game
