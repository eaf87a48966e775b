/*
 * Starts and finishes waves and boss fights, and picks a wave's enemies from the tables of the
 * current world. Both kinds of fight share `IsStartWave`, the guide line and the start and finish
 * events, while `SpawnMonsters` in the save counts a wave's progress. The save also holds the
 * level number, from which come both the table index and the level reported to analytics.
 */
#include "base/pickups/pick_ups.h"
#include "core/audio/music_manager.h"
#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "enemies/kinds/farm_monster.h"
#include "enemies/spawning/enemy_spawner.h"
#include "engine/scene/clock.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/offers.h"
#include "screens/tutorial/collectable_spawner.h"
#include "screens/tutorial/tutor.h"
#include "services/analytics/analytics_helper.h"

namespace game {

namespace {

constexpr std::string_view kLevelType = "normal";

/// Analytics count the second world's waves from here.
constexpr int kSecondWorldBase = 201;

/// The entry for a wave, the last for any later one, or nothing from a level without the table.
template <class Entry>
Entry EntryFor(const GameScene& scene, std::vector<Entry> SpawnersPoints::*table, int wave) {
  const auto world = static_cast<std::size_t>(scene.World);
  if (world >= scene.SpawnersPoints.size()) return {};
  const std::vector<Entry>& entries = scene.SpawnersPoints[world].*table;
  // With three entries, wave index 1 takes the second, and index 5 is cut to 2, the last.
  return entries.empty() ? Entry{} : entries[std::min<std::size_t>(wave, entries.size() - 1)];
}

void ReportStage(int stage, std::string_view result) {
  AnalyticsHelper::StageEventFinish(stage, std::to_string(stage), result, GameC::Instance->SecondsSinceLevelStart());
}

}  // namespace

float GameScene::GetLevelProgress() {
  const float progress = Progress();
  if (progress != 0) {
    AnalyticsHelper::GameClosed(GameC::Instance->SecondsSinceLevelStart(), progress, WorldLevel(), kLevelType);
  }
  return progress;
}

void GameScene::StartWave() {
  ShowGuideLine(false);
  SLS::Data().Game.SpawnMonsters.Set(0);
  GameC::Instance->OnBattle = true;
  IsStartWave = true;
  ShowHint(false);
  GameC::Instance->StartLevelTime = engine::Clock::Wall();
  AnalyticsHelper::StartLevel(WorldLevel(), kLevelType);
  if (EnemySpawner* spawner = WaveSpawner()) spawner->StartSpawn();
  MusicManager::Instance->SetMusicMode(MusicMode::Level);
  // Raised last, when the flags, the spawner and the music are set, and through the virtual
  // accessor, so that a derived scene can raise its own event.
  WaveStarted().Raise();
}

void GameScene::FinishWave(std::string_view result) {
  ShowGuideLine(true);
  if (result == kWin) {
    AnalyticsHelper::CompleteLevel(GameC::Instance->SecondsSinceLevelStart(), WorldLevel(), kLevelType);
  } else if (result == kLose && GameC::Instance->OnBattle) {
    // Has to precede the reset of `SpawnMonsters` below, from which `Progress` is computed.
    ReportLoss();
  }
  SLS::Data().Game.SpawnMonsters.Set(0);
  IsStartWave = false;
  WaveFinished().Raise();
}

void GameScene::StartBoss() {
  ShowGuideLine(false);
  IsStartWave = true;
  ShowHint(false);
  CurBossCount = 0;
  MusicManager::Instance->SetMusicMode(MusicMode::Level);
  MenuUI::Instance->FixAllDoor->Hide();
  WaveStarted().Raise();
}

void GameScene::FinishBoss(int level) {
  ShowGuideLine(true);
  ReportStage(level, kWin);
  MenuUI::Instance->StartWaveButton->SetActive(true);
  IsStartWave = false;
  // Listeners find `IsStartWave` already false but `OnBattle` not yet cleared.
  WaveFinished().Raise();
  GameC::Instance->OnBattle = false;
  MusicManager::Instance->SetMusicMode(MusicMode::Hub);
}

// Throws for a world without a table, unlike `WaveSpawner` and `WaveEnemyCount`, which then give
// null and 0.
SpawnersPoints& GameScene::Waves() { return SpawnersPoints.at(static_cast<std::size_t>(World)); }

int GameScene::WaveEnemyCount() const { return EntryFor(*this, &game::SpawnersPoints::EnemysCount, WaveIndex()); }

EnemySpawner* GameScene::WaveSpawner() const {
  return EntryFor(*this, &game::SpawnersPoints::EnemySpawners, WaveIndex()).Get();
}

engine::Object& GameScene::RandomSpawnPoint() {
  const auto& points = Waves().SpawnEnemyPoints;
  return *points.at(engine::Chance().Range(0, static_cast<int>(points.size())));
}

// Not simply flipped at each start and finish: the hero can also fall outside a fight.
void GameScene::ShowGuideLine(bool shown) {
  CollectableSpawner* guide = Tutor ? Tutor->CollectableSpawner.Get() : nullptr;
  // `HideArrow` serves to show the line as well as to hide it, so it is called only when the state
  // differs.
  if (guide && guide->IsLineShown() != shown) guide->HideArrow();
}

void GameScene::ReportLoss() {
  if (Boss) {
    ReportStage(static_cast<int>(Boss->TrainPart.Peek().Type) + 1, kLose);
  } else {
    AnalyticsHelper::FailLevel(GameC::Instance->SecondsSinceLevelStart(), Progress(), WorldLevel(), kLevelType);
  }
}

int GameScene::WaveIndex() const {
  const GameData& game = SLS::Data().Game;
  // `Level` counts from 1 and `LevelTwoWorlds` from 0, while the tables start at 0: a `Level` of 3
  // gives index 2 and is reported as 3, and a `LevelTwoWorlds` of 0 is reported as 201.
  return World == World::First ? game.Level.Value() - 1 : game.LevelTwoWorlds.Value();
}

int GameScene::WorldLevel() const { return WaveIndex() + (World == World::First ? 1 : kSecondWorldBase); }

float GameScene::Progress() const {
  const int total = WaveEnemyCount();
  // 5 of 20 enemies make 0.25; a wave without enemies counts as 0 instead of dividing by 0.
  return total > 0 ? static_cast<float>(SLS::Data().Game.SpawnMonsters.Value()) / static_cast<float>(total) : 0;
}

}  // namespace game
