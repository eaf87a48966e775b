#pragma once

#include <string_view>
#include <vector>
#include "core/level/game_scene_base.h"
#include "core/save/records.h"
#include "engine/platform/device.h"
#include "engine/scene/event.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class Building;
class BuildingNewBuild;
class CameraMover;
class DogHouse;
class Elevator;
class EnemySpawner;
class FarmMonster;
class Fermer;
class FermerHouse;
class FermerSpawner;
class Kitchen;
class Player;
class PlayerHospital;
class RewardPresentStarter;
class SawMill;
class ShopPlayer;
class Train;
class Transformator;
class Trolley;
class Tutor;
class WeaponShop;

/// The waves of one world. The last entry of a table serves for all later waves.
struct SpawnersPoints {
  std::vector<engine::Ref<EnemySpawner>> EnemySpawners;
  std::vector<engine::Ref<engine::Object>> SpawnEnemyPoints;
  std::vector<int> EnemysCount;
};

/// The controller of the surface, through which everything in a level finds the rest. Its object is tagged
/// "GameScene". A level may leave out what it has no use for, but needs `Player` and `Camera`.
class GameScene : public GameSceneBase {
 public:
  static constexpr std::string_view kWin = "win";
  static constexpr std::string_view kLose = "lose";

  /// Raised for waves and boss fights alike. Listen as a component, so that the subscription ends with it.
  static inline engine::Event<> StartWaveAction;
  static inline engine::Event<> FinishWaveAction;

  std::vector<game::SpawnersPoints> SpawnersPoints;  // By world, like the start points and the hospitals.
  std::vector<engine::Ref<engine::Object>> StartPoints;
  std::vector<engine::Ref<PlayerHospital>> PlayerHospitals;
  engine::Ref<game::Player> Player;
  engine::Ref<CameraMover> Camera;
  engine::Ref<engine::Camera> inventoryCamera;
  engine::Ref<game::ShopPlayer> ShopPlayer;
  engine::Ref<game::SawMill> SawMill;
  engine::Ref<game::SawMill> SawMillTwo;
  std::vector<engine::Ref<FermerHouse>> FermerHouses;
  std::vector<engine::Ref<Fermer>> WaitingFermers;
  engine::Ref<game::FermerSpawner> FermerSpawner;
  std::vector<engine::Ref<Transformator>> transformator;   // The head of each chain of generators.
  std::vector<engine::Ref<Transformator>> Transformators;  // They add themselves.
  engine::Ref<game::BuildingNewBuild> BuildingNewBuild;
  std::vector<engine::Ref<Building>> BaseHouses;
  std::vector<engine::Ref<Kitchen>> Kitchens;
  std::vector<engine::Ref<DogHouse>> DogHouses;
  engine::Ref<game::WeaponShop> WeaponShop;
  engine::Ref<engine::Object> SetWeaponShop;
  engine::Ref<engine::Object> purchaseReward;
  engine::Ref<game::RewardPresentStarter> RewardPresentStarter;
  engine::Ref<game::Tutor> Tutor;
  engine::Ref<game::Train> Train;
  engine::Ref<game::Elevator> Elevator;
  engine::Ref<game::Trolley> Trolley;

  bool StartGame = true;  // The hero and the enemies act only while it is set.
  bool IsStartWave = false;
  game::World World = game::World::First;
  engine::Ref<FarmMonster> Boss;
  int BossCount = 10;  // Parts of a splitting boss.
  int CurBossCount = 0;
  int ObtainedCoins = 0;
  int monsters = 0;  // Alive in the mine.

  /// The running controller, or null at start-up and during travel.
  static GameScene* Current();

  void StartScene() override;
  void StopScene() override;

  /// The share of the wave that is dead. Above 0 it also reports the game as closed.
  float GetLevelProgress() override;

  void StartWave();
  void FinishWave(std::string_view result);
  void StartBoss();
  void FinishBoss(int level);

  /// The tables of the current world, and their entries for the current wave: 0 and null without a table.
  game::SpawnersPoints& Waves();
  int WaveEnemyCount() const;
  EnemySpawner* WaveSpawner() const;
  engine::Object& RandomSpawnPoint();

  /// The farmer counter of the hotels of this world, or of `world`, which the hero is about to reach.
  void CalculateFermerHouse() { CalculateFermerHouse(World); }
  void CalculateFermerHouse(game::World world);
  Transformator* GetTransformator(int index) const;

  /// Adds to the count of live monsters and returns it.
  int MonstersOnScene(int m) { return monsters += m; }

  /// Grants a light pulse at most every 0.15 s.
  bool HapticGate();

  /// Opens the weapon view, or closes it.
  void EnableInventory();
  bool IsInventoryOpen() const { return inventory; }

 protected:
  void WhenCreated() override;

  virtual engine::Event<>& WaveStarted() { return StartWaveAction; }
  virtual engine::Event<>& WaveFinished() { return FinishWaveAction; }

  void AimPointers();
  engine::Routine HapticClock();

 private:
  void EachFrame() override;

  static bool HasSteeredBefore();
  void ShowHint(bool show);
  void DelayedCall();
  void RestoreProgress();
  void ShowGuideLine(bool shown);
  void ReportLoss();
  engine::Routine ShowButtonsThenCount();
  int WaveIndex() const;
  int WorldLevel() const;
  float Progress() const;

  bool inventory = false;
  float saveTime = 0;
  float LastHaptic = 0;
};

/// The level that runs; empty between two levels.
engine::Ref<GameScene> RunningLevel();

/// A haptic pulse, if the running level's gate grants one.
void GatedPulse(engine::HapticPulse pulse);

}  // namespace game
