#pragma once

#include "core/level/game_scene.h"

namespace game {

class UndergroundDoor;

/// The controller of the mine.
class GameSceneUnderground : public GameScene {
 public:
  static inline engine::Event<> StartWaveAction;
  static inline engine::Event<> FinishWaveAction;

  engine::Ref<engine::Object> PlayerAnim;
  std::vector<engine::Ref<game::UndergroundDoor>> UndergroundDoor;  // By stage.

  /// The running controller if it is the mine's, or null.
  static GameSceneUnderground* Current();

  void StartScene() override;

  /// Swaps the hero's body for his scripted fall.
  void PlayerAnimation();
  void MoveToLevel() {}

 private:
  void WhenCreated() override;

  engine::Event<>& WaveStarted() override { return StartWaveAction; }
  engine::Event<>& WaveFinished() override { return FinishWaveAction; }
};

}  // namespace game
