#include "core/save/save_load_data.h"

namespace game {

void SettingsData::Describe(engine::JsonFields& field) {
  field("SoundEnabled", SoundEnabled);
  field("MusicEnabled", MusicEnabled);
  field("VibrationEnabled", VibrationEnabled);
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
