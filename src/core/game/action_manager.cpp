/*
 * Writes a debug line when the start of the game is announced.
 */
#include "core/game/action_manager.h"

#include "core/helpers/debug_output.h"

namespace game {

void ActionManager::StartGame() { MyDebug::Log("Start game Action"); }

}  // namespace game
