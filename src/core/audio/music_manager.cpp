#include "core/audio/music_manager.h"

#include "core/save/sls.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/clock.h"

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
  AudioSource->clip = engine::Chance().Pick(tunes);
  AudioSource->Play();
}

void MusicManager::Stop() { AudioSource->Stop(); }

void MusicManager::WhenCreated() {
  if (!Instance) Instance = this;
}

}  // namespace game
