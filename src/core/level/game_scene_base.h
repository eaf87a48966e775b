#pragma once

#include "core/game/game_element.h"

namespace game {

/// A level controller. Its object is off between `Init` and `StartScene`, and everything below it with it.
class GameSceneBase : public GameElement {
 public:
  void Init() override { SetActive(false); }
  virtual void StartScene() { SetActive(true); }
  virtual void StopScene() { SetActive(false); }
  virtual float GetLevelProgress() = 0;
};

/// Marks the object that holds a level's constants.
class GameConstants : public engine::Component {};

}  // namespace game
