/*
 * Renders tones, voices and echoes by adding them sample by sample to the span a Track was given.
 * Play shapes one oscillator or noise with slides, filters and an envelope, while Say drives three
 * resonant filters with a buzz and breath to form speech. Both wrap round at the end of the span,
 * which must not be empty. Echo and Normalize work on what is already there, so their place among
 * the calls changes the result.
 */
#include "content/sounds/synth.h"

#include "engine/audio/sound_clip.h"

namespace content::synth {
namespace {

using engine::kPi;

constexpr float kRate = engine::SoundClip::kSampleRate;
constexpr float kRelease = 0.025F;

std::size_t SamplesIn(float seconds) { return static_cast<std::size_t>(seconds * kRate); }

/// A two-pole filter that stays stable while its frequency moves.
class Filter {
 public:
  explicit Filter(float sharpness = 0.7F) : damping_(1 / sharpness) {}

  // Call it once a sample, then read `low`, `band` or `high`. The two states carry over to the
  // next call, so each signal needs a filter of its own.
  void Feed(float sample, float frequency) {
    const float x = kPi * frequency / kRate;
    const float g = x + x * x * x / 3;  // Close enough to tan(x).
    high = (sample - (damping_ + g) * band_state_ - low_state_) / (1 + g * (damping_ + g));
    band = g * high + band_state_;
    low = g * band + low_state_;
    band_state_ = g * high + band;
    low_state_ = g * band + low;
  }

  float low = 0;
  float band = 0;
  float high = 0;

 private:
  float damping_;
  float band_state_ = 0;
  float low_state_ = 0;
};

class Oscillator {
 public:
  float Next(Wave wave, float pitch) {
    step_ = pitch / kRate;
    // One subtraction is enough to wrap, as long as the pitch stays below the sample rate.
    phase_ = Wrapped(phase_ + step_);
    switch (wave) {
      case Wave::kTriangle:
        return 4 * std::abs(phase_ - 0.5F) - 1;
      case Wave::kSquare:
        // Two saws half a cycle apart cancel their slopes and leave -1 for the first half and 1
        // for the second, with both jumps already rounded.
        return Saw(phase_) - Saw(Wrapped(phase_ + 0.5F));
      case Wave::kSaw:
        return Saw(phase_);
      default:
        return std::sin(2 * kPi * phase_);
    }
  }

 private:
  static float Wrapped(float phase) { return phase >= 1 ? phase - 1 : phase; }

  /// With its jump rounded off, which would otherwise whistle at pitches of its own.
  float Saw(float phase) const {
    // Only the sample on either side of the jump is touched. Right at the jump the correction is a
    // full 1, which brings the value to 0, midway between -1 and 1.
    const float after = std::max(0.0F, 1 - phase / step_);
    const float before = std::max(0.0F, 1 - (1 - phase) / step_);
    return 2 * phase - 1 + after * after - before * before;
  }

  float phase_ = 0;
  float step_ = 0;
};

class Slide {
 public:
  // Multiplying by a constant factor makes equal steps in pitch: 880 to 220 passes 440 halfway.
  // Doubles keep the error small over many thousands of steps. A start of 0 stays at 0, which Play
  // reads as no filter.
  Slide(Sweep sweep, std::size_t samples)
      : value_(sweep.from),
        factor_(sweep.from > 0 ? std::pow(sweep.to / sweep.from, 1.0 / static_cast<double>(samples)) : 1) {}

  float Next() { return static_cast<float>(value_ *= factor_); }

 private:
  double value_;
  double factor_;
};

}  // namespace

void Track::Play(float at, const Tone& tone) {
  const std::size_t count = SamplesIn(tone.length);
  Slide pitch(tone.pitch, count);
  Slide cutoff(tone.lowpass, count);
  Slide level({tone.gain, tone.gain * std::exp(-tone.length / tone.decay)}, count);
  Oscillator oscillator;
  Oscillator wobble;
  Filter lowpass;
  Filter highpass;
  // A tone may start or run past the end, and comes in again from the start.
  std::size_t place = SamplesIn(at) % samples_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const float bend = tone.vibrato > 0 ? 1 + tone.vibrato * wobble.Next(Wave::kTriangle, tone.vibrato_rate) : 1;
    float sample =
        tone.wave == Wave::kNoise ? noise_.Range(-1.0F, 1.0F) : oscillator.Next(tone.wave, pitch.Next() * bend);
    if (tone.lowpass.from > 0) {
      lowpass.Feed(sample, cutoff.Next());
      sample = lowpass.low;
    }
    if (tone.highpass > 0) {
      highpass.Feed(sample, tone.highpass);
      sample = highpass.high;
    }
    const float time = static_cast<float>(i) / kRate;
    // The smallest of three ramps rules: full level, the attack and a release over the last 0.025
    // seconds. A tone of 0.02 seconds is shorter than the release, so it stays below 0.8 of its
    // level.
    samples_[place] += sample * level.Next() * std::min({1.0F, time / tone.attack, (tone.length - time) / kRelease});
    if (++place == samples_.size()) place = 0;
  }
}

void Track::Say(const std::vector<Phone>& phones) {
  constexpr float kThirdFormant = 2900;
  // Shared by all the phones, so that the phase and the filters run on across their borders
  // without a click.
  Oscillator cords;
  Filter first(6);
  Filter second(9);
  Filter third(9);
  for (std::size_t next = 1; next < phones.size(); ++next) {
    const Phone& from = phones[next - 1];
    const Phone& to = phones[next];
    // A pair of phones with the same time covers no samples, so the division below is not reached.
    for (std::size_t i = SamplesIn(from.at); i < SamplesIn(to.at); ++i) {
      const float share = (static_cast<float>(i) / kRate - from.at) / (to.at - from.at);
      const auto now = [&](float Phone::*value) { return engine::Lerp(from.*value, to.*value, share); };
      const float source = cords.Next(Wave::kSaw, now(&Phone::pitch)) * now(&Phone::voice) +
                           noise_.Range(-1.0F, 1.0F) * now(&Phone::breath);
      first.Feed(source, now(&Phone::first_formant));
      second.Feed(source, now(&Phone::second_formant));
      third.Feed(source, kThirdFormant);
      // The middle formant is subtracted because neighbouring resonances are in opposite phase
      // between their peaks and would cancel there if added.
      samples_[i % samples_.size()] += 0.3F * first.band - 0.28F * second.band + 0.16F * third.band;
    }
  }
}

void Track::Echo(float delay, float gain) {
  // Reads from a copy, or the echo would pick up its own output and repeat again and again.
  const std::vector<float> dry(samples_.begin(), samples_.end());
  const std::size_t shift = SamplesIn(delay);
  for (std::size_t i = 0; i < dry.size(); ++i) samples_[(i + shift) % dry.size()] += dry[i] * gain;
}

void Track::Normalize(float peak) {
  float loudest = 0;
  for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
  // Silence has no peak to scale, and dividing by it would fill the track with invalid numbers.
  if (loudest == 0) return;
  for (float& sample : samples_) sample *= peak / loudest;
}

float PitchOf(int note) { return 440 * std::exp2(static_cast<float>(note - 69) / 12); }

}  // namespace content::synth
