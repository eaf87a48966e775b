#pragma once

#include <initializer_list>
#include <vector>
#include "core/audio/audio_manager.h"
#include "core/audio/sound_collection.h"

namespace engine {
class SoundSource;
}  // namespace engine

namespace game {

/// Plays the effects, one source each. While sound is off nothing is started or stopped.
class SoundManager : public AudioManager {
 public:
  static inline engine::Ref<SoundManager> Instance;

  std::vector<engine::Ref<engine::SoundSource>> Clips;  // In the order of `SoundCollection`.

  void Init() override {}
  void PlayButtonClick() {}

  void Play(SoundCollection clip);

  /// Plays the first variant that is silent, so that quick repeats overlap.
  void PlayFirstFree(std::initializer_list<SoundCollection> variants);

  /// Starts, and ends, that many seconds from now on the audio clock.
  void PlaySheduled(SoundCollection clip, float start);
  void PlaySheduled(SoundCollection clip, float start, float end);

  void Stop(SoundCollection clip);
  bool IsPlay(SoundCollection clip) const;

 private:
  void WhenCreated() override;

  engine::SoundSource& SourceOf(SoundCollection clip) const;
};

/// Through the single instance.
void PlaySound(SoundCollection sound);

}  // namespace game
