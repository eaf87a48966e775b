/*
 * Times the arrival of farmers during peace and stages each arrival. EachFrame first fills
 * WaitingTimer, then lets CountDown fill Timer, and at the end SendFarmer picks a random place of
 * the current world. That place runs Spawn, which creates the farmer, shows him and later adds the
 * chasers. The start of a wave calls Rest, so a countdown that was cut off begins again from
 * nothing.
 */
#include "player/workers/fermer_spawner.h"

#include <cmath>

#include "core/camera/camera_mover.h"
#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/save/records.h"
#include "enemies/kinds/enemy_runner.h"
#include "engine/scene/clock.h"
#include "player/workers/fermer.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/fermer_counters.h"
#include "screens/hud/menu_ui.h"

namespace game {
namespace {

using engine::Chance;
using engine::Clock;
using engine::Ref;
using engine::Routine;

constexpr float kTourWait = 0.5F;
constexpr float kHeadStart = 2;
constexpr int kRefreshFrames = 10;

}  // namespace

void MoveFermerSpawner::StartSpawner() { StartRoutine(Spawn()); }

// The tour frames the farmer himself, wherever he has got to by the time it begins.
Routine MoveFermerSpawner::Spawn() {
  const Ref<Fermer> farmer = fermer.SpawnUnder(*fermerPos);
  RunningLevel()->Camera->ShowObject({farmer->Owner()}, false, false, kTourWait);
  // The farmer gets two seconds' lead before the runners appear with him as their target.
  co_await engine::Seconds{kHeadStart};
  enemyRunner.SpawnUnder(*zombiePosOne).Target = farmer;
  enemyRunner.SpawnUnder(*zombiePosTwo).Target = farmer;
}

void FermerSpawner::WhenStarted() { GameScene::StartWaveAction.Add(this, &FermerSpawner::Rest); }

// The countdown's panel outlives the level.
void FermerSpawner::WhenDisabled() {
  GameScene::StartWaveAction.Remove(this, &FermerSpawner::Rest);
  // The menu may already be gone when the level is torn down, so it is checked before use.
  if (MenuUI::Instance && Menu().FermerCount) Menu().FermerCount->Hide();
}

void FermerSpawner::Rest() {
  Timer = 0;
  WaitingTimer = 0;
  Menu().FermerCount->Hide();
}

void FermerSpawner::EachFrame() {
  ++refresh;
  if (InBattle()) return;
  WaitingTimer += Clock::Delta();
  // While the icon's count is at its maximum, Timer merely stands still; the countdown resumes
  // from the same value once there is room. With room throughout, a farmer comes after about 45 +
  // 30 = 75 seconds.
  if (WaitingTimer > kPeaceSeconds && Menu().FermerIcon->Curent < Menu().FermerIcon->Max) CountDown();
  if (Timer >= kCountdownSeconds) SendFarmer();
}

void FermerSpawner::CountDown() {
  Timer += Clock::Delta();
  // The text is rewritten at most once in ten frames. refresh also counts during the wait, so the
  // panel appears on the first call.
  if (refresh < kRefreshFrames) return;
  refresh = 0;
  Menu().FermerCount->Show();
  // Rounding Timer down gives whole seconds: at 12.7 the panel gets 30 - 12 = 18.
  Menu().FermerCount->SetTime(kCountdownSeconds - std::floor(Timer));
}

void FermerSpawner::SendFarmer() {
  const auto& points = RunningLevel()->World == World::First ? moveFermerSpawnersOne : moveFermerSpawnersSecond;
  // Both timers are cleared before the pick, so a world without places also waits the full time
  // again.
  Rest();
  if (!points.empty()) Chance().Pick(points)->StartSpawner();
  Menu().StartWaveButton->Offer();
}

}  // namespace game
