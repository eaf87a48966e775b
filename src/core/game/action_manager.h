#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

/// Logs the start of the game, for a scene that announces it.
class ActionManager : public engine::Component {
 public:
  static inline engine::Event<> StartGameAction;
  static inline engine::Event<> FinishGameAction;

 private:
  void WhenEnabled() override { StartGameAction.Add(this, &ActionManager::StartGame); }
  void WhenDisabled() override { StartGameAction.Remove(this, &ActionManager::StartGame); }

  void StartGame();
};

}  // namespace game
