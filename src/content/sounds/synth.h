#pragma once

#include <span>
#include <vector>

#include "engine/math/random.h"

namespace content::synth {

enum class Wave { kSine, kTriangle, kSquare, kSaw, kNoise };

/// A value that slides evenly in pitch over a tone. With one number it stays.
struct Sweep {
  float from = 0;
  float to = from;
};

/// One note or noise. Times are seconds and pitches hertz. It starts and ends in silence, so it cannot click.
struct Tone {
  Wave wave = Wave::kSine;
  Sweep pitch{440};
  float length = 0.2F;
  float gain = 1;
  float attack = 0.003F;
  float decay = 0.1F;  // The time in which it falls to about a third.
  Sweep lowpass;       // 0 for none.
  float highpass = 0;
  float vibrato = 0;  // As a fraction of the pitch.
  float vibrato_rate = 5.5F;
};

/// A voice passes through these in turn, blending from one to the next.
struct Phone {
  float at;
  float pitch;
  float first_formant;
  float second_formant;
  float voice;   // How loud the vocal cords are,
  float breath;  // and the air.
};

/// Adds sounds to a run of samples. What passes its end comes in at its start, so that a tune loops without a seam.
class Track {
 public:
  explicit Track(std::span<float> samples) : samples_(samples) {}

  void Play(float at, const Tone& tone);

  /// The phones' times count from the start of the track; the first and the last should be silent.
  void Say(const std::vector<Phone>& phones);

  /// Adds one delayed copy of all that is there.
  void Echo(float delay, float gain);

  /// Scales it so that its loudest sample has that level.
  void Normalize(float peak);

 private:
  std::span<float> samples_;
  engine::Random noise_;
};

/// Of a note number, with 69 as the A at 440 hertz.
float PitchOf(int note);

}  // namespace content::synth
