#pragma once

#include "core/game/level_result.h"
#include "core/game/state.h"
#include "engine/scene/routine.h"

namespace game {

class UIForm;

class GamePlaingState : public State {
 public:
  std::string ToString() const override { return "GamePlaingState"; }
};

/// Shows the defeat screen and ends the level when that is closed.
class LoseState : public State {
 public:
  std::string ToString() const override { return "LoseState"; }

 private:
  void OnStart() override;
  void OnScreenClosed(UIForm& form);
};

class WinState : public State {
 public:
  std::string ToString() const override { return "WinState"; }
  void NextState();

 private:
  void OnStart() override;
  void OnEnd() override;
  void OnQuit();
};

/// Holds the input for three seconds, then stops the level and goes on to `WinState`.
class FinishState : public State {
 public:
  std::string ToString() const override { return "FinishState"; }

 private:
  void OnStart() override;
};

/// Ends the level with the parameter "LevelResult", or as lost without one, and shows the fader.
class EndOfGame : public State {
 public:
  static void StartWith(LevelResult result);

  std::string ToString() const override { return "EndOfGame"; }

  /// Unloads the level and starts a new game.
  void OnSplashShown();

 private:
  void SetParametrs(const Parameters& table) override;
  void OnStart() override;

  LevelResult win = LevelResult::Lose;
};

class StartNewGame : public State {
 public:
  std::string ToString() const override { return "StartNewGame"; }

 private:
  void OnStart() override;
};

}  // namespace game
