/*
 * Maps a level number, which may exceed the number of scenes, to a scene and loads or unloads it.
 * A load stores its callback and listens for one loaded event, whose handler activates the level
 * and then calls back. LoadLevel sets curLevel, which activation, unloading and the random draw
 * read.
 */
#include "core/level/level_manager.h"

#include "engine/platform/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"

namespace game {

using engine::Scenes;

namespace {

/// Without a length the ring never closes.
int Wrapped(int index, int length) { return length == 0 ? index : index % length; }

}  // namespace

std::string LevelManager::SceneName(int level) { return fmt::format("Level_{}", level); }

void LevelManager::LoadLevel(int level, std::function<void()> callback) {
  curLevel = CalcLevel(level);
  engine::Log::Info("LevelManager - LoadLevel {} as {}", level, curLevel);
  LoadScene(SceneName(curLevel), std::move(callback));
}

void LevelManager::LoadScene(const std::string& name, std::function<void()> callback) {
  LoadSceneCallback = std::move(callback);
  Scenes::OnLoaded().Add(this, &LevelManager::OnSceneLoaded);
  Scenes::Load(name);
}

void LevelManager::UnloadLevel() {
  engine::Log::Info("LevelManager - UnloadLevel {}", curLevel);
  Scenes::SetActive(kMainScene);
  Scenes::Unload(SceneName(curLevel));
}

int LevelManager::CalcLevel(int level) const {
  // With 5 scenes, level 5 gives 4 % 5 + 1 = 5 and level 6 gives 5 % 5 + 1 = 1.
  if (LevelsRotationMode == LevelsRotationMode::Ring) return Wrapped(level - 1, MaxLevels) + 1;
  if (LevelsRotationMode == LevelsRotationMode::ExcludeRing) {
    if (level <= MaxLevels) return level;
    return ExludeRepeatLevels + Wrapped(level - MaxLevels - 1, MaxLevels - ExludeRepeatLevels) + 1;
  }
  int drawn = 0;
  do {
    drawn = engine::Chance().Range(1, MaxLevels + 1);
  } while (drawn == curLevel && MaxLevels > 1);
  return drawn;
}

void LevelManager::OnSceneLoaded(const std::string& /*name*/) {
  Scenes::OnLoaded().Remove(this, &LevelManager::OnSceneLoaded);
  Scenes::SetActive(SceneName(curLevel));
  // The member is emptied before the call, so a callback that loads another scene can store its
  // own.
  if (const auto callback = std::exchange(LoadSceneCallback, {})) callback();
}

}  // namespace game
