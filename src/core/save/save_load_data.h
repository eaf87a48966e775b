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
  StoredValue<std::vector<int>> Passed;
  StoredValue<int> PassedPages;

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
