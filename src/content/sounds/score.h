#pragma once

#include <string_view>

#include "engine/audio/sound_clip.h"

namespace content {

/// Eight bars of four beats.
struct Strain {
  /// One for each bar, such as "G" or "Em".
  std::string_view chords;

  /// One word for each half beat: a note such as "F#5", "-" to hold it, or "." for a rest. Bar lines are ignored.
  std::string_view melody;
};

/// A tune that is played as verse, verse, bridge, verse.
struct Score {
  enum class Band { kPorch, kBattle };

  Band band;
  float beats_per_minute;
  float swing;  // How late the off-beats come, as a fraction of a half beat.
  Strain verse;
  Strain bridge;

  // A letter for each half beat of a bar, with "." for a rest.
  std::string_view bass;      // The chord's root "1", third "3", fifth "5" or octave "8".
  std::string_view backing;   // Those again, or "x" for the whole chord.
  std::string_view drumbeat;  // Kick "k", snare "s" or cymbal "h".
};

engine::SoundClip Perform(const Score& score);

}  // namespace content
