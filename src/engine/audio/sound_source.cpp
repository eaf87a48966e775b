/*
 * Holds a playing as a start and an end on the audio clock, so whether it plays is a comparison,
 * with nothing to update.
 */
#include "engine/audio/sound_source.h"

#include <limits>

#include "engine/scene/clock.h"

namespace engine {

double SoundSource::AudioClock() { return Clock::RealNow(); }

void SoundSource::PlayAt(double audio_time) {
  if (!clip || !IsActive()) return;
  // A time already past becomes now, so the clip keeps its full length.
  start_ = std::max(audio_time, AudioClock());
  end_ = loop ? std::numeric_limits<double>::infinity() : start_ + clip.Length();
  ++play_count_;
}

// Can only bring the end forward, and gives a loop a finite one.
void SoundSource::StopAt(double audio_time) { end_ = std::min(end_, audio_time); }

bool SoundSource::IsPlaying() const { return AudioClock() < end_; }

void SoundSource::WhenDisabled() {
  Listed::WhenDisabled();
  Stop();
}

}  // namespace engine
