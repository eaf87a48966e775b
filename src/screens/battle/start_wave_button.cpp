/*
 * Starts a wave from its button and decides when that button is shown again. StartWave waits out
 * any advert break before Begin swaps the button for the wave counter; once a wave has been
 * started, each later enabling of the button schedules an interstitial.
 */
#include "screens/battle/start_wave_button.h"

#include "core/game/game_c.h"
#include "core/helpers/debug_output.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "screens/battle/loss_notice.h"
#include "screens/battle/start_boss_button.h"
#include "screens/battle/wave_count.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/offers.h"
#include "screens/tutorial/quest_panels.h"
#include "services/adverts/ads_helper.h"

namespace game {

namespace {

constexpr float kInterstitialDelay = 2;

}  // namespace

void StartWaveButton::StartWave() {
  AdsHelper::Instance->AfterBreak(*this, [this] { Begin(); });
}

void StartWaveButton::Begin() {
  GameScene* scene = GameScene::Current();
  if (!scene) return;
  scene->StartWave();
  const MenuUI& menu = *MenuUI::Instance;
  // Enabling the counter runs its Init, which may offer both start buttons again, so they are
  // hidden only after this.
  menu.WaveCount->SetActive(true);
  menu.FixAllDoor->Hide();
  if (menu.LossNotice->IsActive()) menu.LossNotice->Hide();
  SetActive(false);
  menu.StartBossButton->SetActive(false);
  Hand->SetActive(false);
  startWave = true;
  menu.RewardPresent->Recommend(ResoursesType::Lighter);
}

void StartWaveButton::ShowInPeace() {
  if (!GameC::Instance->OnBattle) SetActive(true);
}

void StartWaveButton::ShowWithHand() {
  ShowInPeace();
  Hand->SetActive(true);
}

// Unlike ShowInPeace this does not look at OnBattle, so WaveCount::Win clears that flag before it
// gets here.
void StartWaveButton::Offer() {
  SetActive(true);
  if (SLS::Data().Game.OpenTrain.Value()) MenuUI::Instance->StartBossButton->SetActive(true);
}

bool StartWaveButton::NeedsSecondHand() const {
  return MenuUI::Instance->DinamitQuestPanel->IsActive() && !Hand->IsActive();
}

void StartWaveButton::WhenEnabled() {
  if (startWave) CallLater(kInterstitialDelay, [this] { StartInter(); });
}

void StartWaveButton::StartInter() {
  DebugPell::Massage("WIN");
  AdsHelper::Instance->ShowInterstitial("win");
}

}  // namespace game
