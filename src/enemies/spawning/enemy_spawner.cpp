/*
 * Runs an enemy wave as one routine that sends monsters at a fixed interval, then waits until the
 * saved kill counter reaches the wave's size. StartSpawn resets the carrier counters, binds the
 * hero's events and starts RunWave; Draw picks a monster, and Send places it and remembers it in
 * monstersOnScene. When the hero dies, DeathPlayer stops the routine; when the hero wakes,
 * StopSpawn clears the field and offers the wave again. Nothing here raises the kill counter, so
 * the end of a wave depends on whoever counts the kills.
 */
#include "enemies/spawning/enemy_spawner.h"

#include "core/audio/music_manager.h"
#include "core/audio/sound_collection.h"
#include "core/helpers/ref_list.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "core/save/stored_value.h"
#include "enemies/kinds/enemy_building_destroyer.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/scene/clock.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "screens/battle/pointers_ui.h"
#include "screens/battle/start_wave_button.h"
#include "screens/battle/wave_count.h"
#include "screens/hud/menu_ui.h"

namespace game {
namespace {

using engine::Chance;
using engine::Routine;

constexpr int kEnemiesPerCarrier = 20;
constexpr float kCarrierInterval = 20;
constexpr float kFirstCarrierDelay = 10;
constexpr float kPollSeconds = 0.5F;

StoredValue<int>& Kills() { return SLS::Data().Game.SpawnMonsters; }

}  // namespace

void EnemySpawner::StartSpawn() {
  bombTime = kCarrierInterval - kFirstCarrierDelay;
  curDinamit = 0;
  Prune(monstersOnScene);

  // The last spawner of a table runs wave after wave, and listens once.
  PlayerBody& body = *HeroBody();
  body.WakeUp.Remove(this, &EnemySpawner::StopSpawn);
  body.WakeUp.Add(this, &EnemySpawner::StopSpawn);
  body.Dead.Remove(this, &EnemySpawner::DeathPlayer);
  body.Dead.Add(this, &EnemySpawner::DeathPlayer);
  StopAllRoutines();
  StartRoutine(RunWave());
}

Routine EnemySpawner::RunWave() {
  Kills().Set(0);
  const int enemyCount = RunningLevel()->WaveEnemyCount();
  ShowNumber(Menu().WaveCount->Max, enemyCount);

  for (int sent = 0; sent < enemyCount;) {
    bombTime += interval;
    if (!Hero()->IsDead) {
      Send(Draw(enemyCount / kEnemiesPerCarrier));
      ++sent;
    }
    co_await engine::Seconds{interval};
  }
  while (Kills().Value() < enemyCount) co_await engine::Seconds{kPollSeconds};
  // A wave that has been won must not be cleared away as lost the next time the hero wakes.
  HeroBody()->WakeUp.Remove(this, &EnemySpawner::StopSpawn);
}

// The first entry replaces a refused carrier, so the list must not be empty. For 45 enemies
// maxDinamite is 45 / 20 = 2, and the counts 0, 1 and 2 pass. bombTime starts at 10, so with an
// interval of 2 the fifth draw is the first that can yield a carrier.
const engine::Template<FarmMonster>& EnemySpawner::Draw(int maxDinamite) {
  const auto& drawn = Chance().Pick(monsters);
  if (!drawn.Prototype().Get<EnemyBuildingDestroyer>()) return drawn;
  if (curDinamit > maxDinamite || bombTime < kCarrierInterval) return monsters.front();
  ++curDinamit;
  bombTime = 0;
  return drawn;
}

void EnemySpawner::Send(const engine::Template<FarmMonster>& monster) {
  FarmMonster& sent = monster.SpawnUnder(RunningLevel()->RandomSpawnPoint());
  if (auto* carrier = sent.Sibling<EnemyBuildingDestroyer>()) Menu().PointersUI->AddTarget(*carrier);
  monstersOnScene.emplace_back(sent);
}

// Monsters already sent stay where they are until StopSpawn.
void EnemySpawner::DeathPlayer() {
  StopAllRoutines();
  Kills().Set(0);
}

void EnemySpawner::StopSpawn() {
  DeathPlayer();
  for (const auto& monster : monstersOnScene) {
    if (monster) monster->Owner().Destroy();
  }
  monstersOnScene.clear();
  Menu().StartWaveButton->Offer();
  MusicManager::Instance->SetMusicMode(MusicMode::Hub);
  HeroBody()->WakeUp.Remove(this, &EnemySpawner::StopSpawn);
  Menu().WaveCount->SetActive(false);
}

}  // namespace game
