/*
 * Names the JSON keys of the settings, the tutorial progress and the root, and bounds the tutorial
 * progress after a load.
 */
#include "core/save/save_load_data.h"

#include <algorithm>

namespace game {

void SettingsData::Describe(engine::JsonFields& field) {
  field("SoundEnabled", SoundEnabled);
  field("MusicEnabled", MusicEnabled);
  field("VibrationEnabled", VibrationEnabled);
}

void TutorialData::BringIntoRange() {
  std::vector<int>& passed = Passed.Edit();
  // Keeps the first 10,000 entries and drops the rest.
  if (passed.size() > kMostPassed) passed.resize(kMostPassed);
  int& pages = PassedPages.Edit();
  // Only a negative count is corrected: -3 becomes 0.
  pages = std::max(pages, 0);
}

void TutorialData::Describe(engine::JsonFields& field) {
  field("Passed", Passed);
  field("PassedPages", PassedPages);
}

void SaveLoadData::Describe(engine::JsonFields& field) {
  field("Game", Game);
  field("Settings", Settings);
  field("TutorialData", TutorialData);
}

}  // namespace game
