#include "core/audio/music_manager.h"

#include "core/save/sls.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/engine.h"

namespace game {

void MusicManager::Init() {
  StoredValue<bool>& setting = SLS::Data().Settings.MusicEnabled;
  Play(setting.Value());
  setting.OnValueChanged.Remove(this, &MusicManager::Play);  // Every level initialises it anew.
  setting.OnValueChanged.Add(this, &MusicManager::Play);
}

void MusicManager::SetMusicMode(game::MusicMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  Play(SLS::Data().Settings.MusicEnabled.Value());
}

void MusicManager::Play(bool active) {
  const auto& tunes = mode_ == MusicMode::Level ? level : hub;
  if (!active || tunes.empty()) {
    Stop();
    return;
  }
  AudioSource->clip = tune_chance_.Pick(tunes);
  AudioSource->Play();
}

void MusicManager::Stop() { AudioSource->Stop(); }

// Seeded from the game's seed, so that a seed still picks the same tunes, but drawing apart from the game's chance.
void MusicManager::WhenCreated() {
  if (!Instance) Instance = this;
  tune_chance_ = engine::Random(engine::Engine::Current().Options().seed ^ kTuneSeed);
}

}  // namespace game
