#pragma once

#include <cstdint>

#include "engine/audio/sound_clip.h"
#include "engine/scene/listed.h"

namespace engine {

/// Plays one clip at a time, the same from anywhere. It keeps its own time on the audio clock, so it answers alike
/// with and without a speaker. It falls silent when its object is deactivated, and cannot be started while it is.
class SoundSource : public Listed<SoundSource> {
 public:
  /// Seconds of real time: sound goes on while game time stands.
  static double AudioClock();

  /// From the start, also when it is playing already.
  void Play() { PlayAt(AudioClock()); }
  void PlayAt(double audio_time);

  void Stop() { end_ = 0; }

  /// Ends the present or scheduled playing then.
  void StopAt(double audio_time);

  /// True from the call that starts or schedules it until its end.
  bool IsPlaying() const;

  /// Playing and past its scheduled start.
  bool IsSounding() const { return IsPlaying() && AudioClock() >= start_; }

  /// Grows with every start.
  std::uint32_t PlayCount() const { return play_count_; }

  SoundClip clip;
  float volume = 1;
  bool loop = false;

 private:
  void WhenDisabled() override;

  double start_ = 0;
  double end_ = 0;
  std::uint32_t play_count_ = 0;
};

}  // namespace engine
