/*
 * Ties the main scene, the surface and the mine to their builders, then asks for the main one.
 * Registering comes first, so that the name is known when loaded.
 */
#include "content/game.h"

#include "content/levels/levels.h"
#include "content/main_scene.h"
#include "core/level/level_manager.h"
#include "engine/scene/scenes.h"

namespace content {

void StartGame() {
  using engine::Scenes;
  using game::LevelManager;
  Scenes::Register(LevelManager::kMainScene, BuildMainScene);
  Scenes::Register(LevelManager::SceneName(LevelManager::kSurface), BuildSurface);
  Scenes::Register(LevelManager::SceneName(LevelManager::kMine), BuildMine);
  Scenes::Load(LevelManager::kMainScene);
}

}  // namespace content
