#pragma once

#include <vector>
#include "core/save/game_data.h"

namespace game {

struct SettingsData {
  StoredValue<bool> SoundEnabled{true};
  StoredValue<bool> MusicEnabled{true};
  StoredValue<bool> VibrationEnabled{true};

  void Describe(engine::JsonFields& field);
};

/// Progress of the page book and the item tutorials.
struct TutorialData {
  /// A run of the game adds one entry at most, so a longer list is not the game's own.
  static constexpr std::size_t kMostPassed = 10'000;

  StoredValue<std::vector<int>> Passed;
  StoredValue<int> PassedPages;

  void BringIntoRange();

  void Describe(engine::JsonFields& field);
};

/// The root of the save tree.
struct SaveLoadData {
  GameData Game;
  SettingsData Settings;
  game::TutorialData TutorialData;

  void Describe(engine::JsonFields& field);
};

}  // namespace game
