#pragma once

#include <functional>
#include <string>
#include "engine/scene/component.h"

namespace game {

enum class LevelsRotationMode { Ring, Random, ExcludeRing };

/// Loads one level scene at a time on top of the main scene.
class LevelManager : public engine::Component {
 public:
  static constexpr const char* kMainScene = "MainScene";
  static constexpr int kSurface = 1;
  static constexpr int kMine = 2;

  int MaxLevels = 0;
  game::LevelsRotationMode LevelsRotationMode = game::LevelsRotationMode::Ring;
  int ExludeRepeatLevels = 0;

  static std::string SceneName(int level);

  void LoadLevel(int level, std::function<void()> callback);
  void LoadScene(const std::string& name, std::function<void()> callback);
  void UnloadLevel();

  /// The number of the scene that serves a level.
  int CalcLevel(int level) const;

 private:
  void OnSceneLoaded(const std::string& name);

  int curLevel = 0;
  std::function<void()> LoadSceneCallback;
};

}  // namespace game
