/*
 * Starts and stops sound effects through the source that `SourceOf` finds for a clip. Playing,
 * scheduling and stopping first read the sound setting from the save, and leave the sources alone
 * while it is off. `PlaySound` goes through `Instance`, so a manager must have been created before
 * it is called.
 */
#include "core/audio/sound_manager.h"

#include "core/save/sls.h"
#include "engine/audio/sound_source.h"

namespace game {

using engine::SoundSource;

namespace {

bool IsSoundOn() { return SLS::Data().Settings.SoundEnabled.Value(); }

}  // namespace

void SoundManager::Play(SoundCollection clip) {
  if (IsSoundOn()) SourceOf(clip).Play();
}

void SoundManager::PlayFirstFree(std::initializer_list<SoundCollection> variants) {
  // When all the variants are still sounding, the request is dropped rather than cutting one
  // short.
  const auto* silent = std::ranges::find_if(variants, [this](SoundCollection clip) { return !IsPlay(clip); });
  if (silent != variants.end()) Play(*silent);
}

void SoundManager::PlaySheduled(SoundCollection clip, float start) {
  if (IsSoundOn()) SourceOf(clip).PlayAt(SoundSource::AudioClock() + start);
}

void SoundManager::PlaySheduled(SoundCollection clip, float start, float end) {
  PlaySheduled(clip, start);
  if (IsSoundOn()) SourceOf(clip).StopAt(SoundSource::AudioClock() + end);
}

void SoundManager::Stop(SoundCollection clip) {
  if (IsSoundOn()) SourceOf(clip).Stop();
}

bool SoundManager::IsPlay(SoundCollection clip) const { return SourceOf(clip).IsPlaying(); }

void SoundManager::WhenCreated() {
  if (!Instance) Instance = this;
}

// `at` throws if `Clips` has no entry for the clip.
SoundSource& SoundManager::SourceOf(SoundCollection clip) const { return *Clips.at(static_cast<std::size_t>(clip)); }

void PlaySound(SoundCollection sound) { SoundManager::Instance->Play(sound); }

}  // namespace game
