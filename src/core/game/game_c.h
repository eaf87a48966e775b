#pragma once

#include <chrono>
#include <memory>
#include "core/game/level_result.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "screens/upgrades/prices.h"
#include "screens/weapons/weapons_updute.h"

namespace engine {
class Joystick;
class Text;
}  // namespace engine

namespace game {

class AppReview;
class FPS;
class GameScene;
class GameSettings;
class InAppPurchase;
class LevelManager;

/// Starts the game, swaps its levels and owns the counted lock on the player's input.
class GameC : public engine::Component {
 public:
  static inline engine::Ref<GameC> Instance;

  std::shared_ptr<game::GameSettings> GameSettings;
  engine::Ref<engine::Joystick> MoveJoystick;
  engine::Ref<game::LevelManager> LevelManager;
  engine::Ref<game::InAppPurchase> InAppPurchase;
  engine::Ref<FPS> fps;
  game::UpdutesPrice UpdutesPrice;
  game::WeaponsUpdute WeaponsUpdute;
  game::UpduteTowerCost UpduteTowerCost;
  engine::Ref<game::AppReview> AppReview;

  bool OnBattle = false;
  bool EndGame = false;
  bool isDead = false;  // Back from the mine, until the elevator has counted down.

  /// Empty at start-up and during travel, when saves are not stored.
  engine::Ref<game::GameScene> GameScene;

  engine::Event<> OnInitComplite;
  engine::Event<> OnQuit;
  engine::Event<int> OnLevelStart;
  engine::Event<LevelResult> OnLevelEnd;

  /// Shows the current state and the frame rate in `debug_overlay`.
  bool DebugState = false;
  engine::Ref<engine::Text> debug_overlay;

  /// Of the level, and then of each wave.
  std::chrono::system_clock::time_point StartLevelTime;

  static int getSDKInt();

  /// Opens the settings and the save's store, each of which stops the game on a data folder that it cannot use: a
  /// game that cannot save would be played and then lost. Called before anything else of the game is made.
  static void OpenDataFolder();

  bool IsLevelStarted() const { return level_started_; }
  int SecondsSinceLevelStart() const;

  void LoadLevel();
  void MoveToLevel();
  void MoveToMine();
  void LevelEnd(LevelResult result);
  void Continue();
  void Restart();

  /// False takes a lock and true gives one back. Input runs while none is held.
  void GameInput(bool active);

 private:
  engine::HookOrder Order() const override;
  void WhenCreated() override;
  void WhenStarted() override;
  void EachLateFrame() override;
  void WhenFocusLost() override;
  void WhenQuitting() override;
  void WhenDestroyed() override;

  void CompleteInit();
  void TravelTo(int level);
  void onLevelLoaded();

  std::chrono::system_clock::duration plaingTime{};
  int inputLock = 0;
  bool level_started_ = false;
};

/// Whether a wave or a boss fight is on.
bool InBattle();

}  // namespace game
