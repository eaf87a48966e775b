/*
 * Shows the running kill count and, once it reaches the size of the wave, closes the wave as won:
 * the level goes up, the menu returns to its peaceful state and the next wave may be offered. The
 * count itself lives in the save, and this component listens to its changes.
 */
#include "screens/battle/wave_count.h"

#include "core/audio/music_manager.h"
#include "core/forms/level_ui.h"
#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/ui/text.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/get_all_money.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/offers.h"
#include "screens/tutorial/tutor_step.h"
#include "services/review/app_review.h"

namespace game {

namespace {

constexpr int kLastConditionLevel = 20;
constexpr int kReviewLevel = 5;
constexpr int kLastLevelWithoutFixOffer = 10;

/// The first levels are the tutorial's to hand out, except at the steps that cannot go on without a wave.
bool IsWaveOnOffer() {
  // The level is clamped to the last entry of the table, so level 35 reads entry 20.
  const GameData& game = SLS::Data().Game;
  const auto step = static_cast<TutorStep>(game.TutorStep.Value());
  return game.StartButtonConditions[std::clamp(game.Level.Value(), 0, kLastConditionLevel)] ||
         step == TutorStep::FarmMoney || step == TutorStep::FarmDinamitTrain ||
         step >= TutorStep::FarmDinamitFourFireFance;
}

void OfferNextWave() {
  if (IsWaveOnOffer()) MenuUI::Instance->StartWaveButton->Offer();
}

}  // namespace

void WaveCount::Init() {
  Curent->SetNumber(SLS::Data().Game.SpawnMonsters.Value());
  OfferNextWave();
}

void WaveCount::WhenCreated() { SLS::Data().Game.SpawnMonsters.OnValueChanged.Add(this, &WaveCount::Count); }

// In a wave of 12 the 11th kill only updates the number and the 12th wins. The check for a size
// above zero keeps an empty wave from being won at a count of 0.
void WaveCount::Count(int i) {
  Curent->SetNumber(i);
  const GameScene* scene = GameScene::Current();
  // A wave that was lost is over: what falls of it afterwards wins nothing.
  if (scene && scene->IsStartWave && scene->WaveEnemyCount() > 0 && i >= scene->WaveEnemyCount()) Win();
}

void WaveCount::Win() {
  GameData& game = SLS::Data().Game;
  GameScene& scene = *GameC::Instance->GameScene;
  scene.FinishWave(GameScene::kWin);
  SetActive(false);
  GameC::Instance->OnBattle = false;
  (scene.World == World::First ? game.Level : game.LevelTwoWorlds).Add(1);

  const MenuUI& menu = *MenuUI::Instance;
  menu.levelUI->Show();
  menu.GetAllMoney->PickUp.Raise();
  // Read after the level has gone up: a first-world win at level 4 makes it 5 and asks for the
  // review.
  if (game.Level.Value() == kReviewLevel) GameC::Instance->AppReview->StartReview();
  if (game.Level.Value() > kLastLevelWithoutFixOffer) menu.FixAllDoor->Show();
  MusicManager::Instance->SetMusicMode(MusicMode::Hub);
  // Comes last, since the offer depends on the level just raised.
  OfferNextWave();
}

}  // namespace game
