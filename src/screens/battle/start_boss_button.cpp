/*
 * Works out from the save which boss comes next, shows its button locked or open, and starts the
 * fight. FindBoss sets the shared index `boss`, which picks the template, the icon and the wave
 * threshold, so it has to run before anything reads that index. StartBoss leaves Begin to the
 * advert service, which calls it once a break is over.
 */
#include "screens/battle/start_boss_button.h"

#include <cmath>
#include <numbers>

#include "core/game/game_c.h"
#include "core/helpers/debug_output.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/animation/animator.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/menu_ui.h"
#include "screens/travel/journey.h"
#include "services/adverts/ads_helper.h"
#include "services/analytics/analytics_helper.h"

namespace game {

namespace {

constexpr int kWavesPerBoss = 10;
constexpr engine::Vec3 kRestingScale{1.6F, 1.6F, 1};
constexpr float kAnswerSeconds = 2;
constexpr float kShakeSeconds = 0.4F;

}  // namespace

void StartBossButton::StartBoss() {
  AdsHelper::Instance->AfterBreak(*this, [this] { Begin(); });
}

void StartBossButton::Begin() {
  // Looked up here and not in StartBoss, since a break may have passed in between; without a scene
  // nothing starts.
  GameScene* scene = GameScene::Current();
  if (!scene) return;
  scene->StartBoss();
  GameC::Instance->OnBattle = true;
  FindBoss();
  AnalyticsHelper::StageEventStart(boss + 1, std::to_string(boss + 1));
  scene->Boss = bosses.at(boss).SpawnUnder(scene->RandomSpawnPoint());
  MenuUI::Instance->StartWaveButton->SetActive(false);
  SetActive(false);
  Hand->SetActive(false);
  ButtonStatus();
}

void StartBossButton::SetIcon() {
  FindBoss();
  bossIcon->sprite = sprites.at(boss);
  const GameData& game = SLS::Data().Game;
  if (game.TrainParts[journey::kTrainPartCount - 1] && game.World.Value() == World::First) SetActive(false);
  ButtonStatus();
}

int StartBossButton::WavesNeeded() const { return kWavesPerBoss * (boss + 1); }

void StartBossButton::SayWhatOpensIt() {
  FindBoss();
  // For the first boss at a total level of 8 this is 10 + 1 - 8 = 3 waves. The added one matches
  // the strict comparison in ButtonStatus: the button opens at 11, not at 10.
  const int more = WavesNeeded() + 1 - SLS::Data().Game.TotalLevel();
  if (more <= 0) return;
  name->text = more == 1 ? "win 1 more wave" : fmt::format("win {} more waves", more);
  engine::Haptics::Pulse(engine::HapticPulse::kLight);
  StartRoutine(ShakeLock());
  CallLater(kAnswerSeconds, [this] { ButtonStatus(); });
}

engine::Routine StartBossButton::ShakeLock() {
  engine::UiRect& lock = lockImage->Require<engine::UiRect>();
  // One and a half sine periods: the scale swings to 1.25, 0.75 and 1.25 again. The loop rarely
  // ends exactly on a zero of the sine, hence the reset after it.
  for (float t = 0; t < kShakeSeconds; t += engine::Clock::RealDelta()) {
    lock.drawn_scale = 1 + 0.25F * std::sin(t / kShakeSeconds * 3 * std::numbers::pi_v<float>);
    co_await engine::NextFrame{};
  }
  lock.drawn_scale = 1;
}

// The level that the listeners pass is ignored; the state is worked out anew from the save.
void StartBossButton::ButtonStatus(int /*level*/) {
  FindBoss();
  const int waves_needed = WavesNeeded();
  const bool unlocked = waves_needed < SLS::Data().Game.TotalLevel();
  animator->SetEnabled(unlocked);
  lockImage->SetActive(!unlocked);
  button->SetInteractable(unlocked);
  if (unlocked) {
    name->text = "BOSS";
    if (boss == 0) Hand->SetActive(true);
  } else {
    animator->Owner().SetLocalScale(kRestingScale);
    name->text = fmt::format("open wave {}", waves_needed);
    Hand->SetActive(false);
  }
}

void StartBossButton::WhenStarted() {
  FindBoss();
  bossIcon->sprite = sprites.at(boss);
  DebugPell::Massage(fmt::format("boss button: boss {}", boss + 1));
  GameData& game = SLS::Data().Game;
  if (game.PartsInTrain[journey::kLastPart]) SetActive(false);
  game.Level.OnValueChanged.Add(this, &StartBossButton::ButtonStatus);
  game.LevelTwoWorlds.OnValueChanged.Add(this, &StartBossButton::ButtonStatus);
  ButtonStatus();
}

void StartBossButton::WhenEnabled() {
  const bool all_beaten = SLS::Data().Game.TrainParts[journey::kLastPart];
  DebugPell::Massage(fmt::format("boss button: all bosses beaten {}", all_beaten));
  if (all_beaten) SetActive(false);
}

void StartBossButton::FindBoss() {
  const auto& found = SLS::Data().Game.TrainParts;
  // Parts true, true, false give 2. With every part found the search ends at the size, which the
  // remainder turns into 0, a valid index.
  boss = static_cast<int>((std::ranges::find(found, false) - found.begin()) % std::ssize(found));
}

}  // namespace game
