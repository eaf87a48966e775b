/*
 * Turns a written Score into a looping clip. Perform works out the length and defers the playing
 * to a Band, which reads the words and letters of the score step by step, a step being half a
 * beat, and adds tones to one shared Track. The melody goes down first and gets an echo, then
 * bass, chords and drums join it dry, and the sum is scaled last. The strains run verse, verse,
 * bridge, verse, and notes that ring past the end return at the start.
 */
#include "content/sounds/score.h"

#include <array>
#include <sstream>

#include "content/sounds/synth.h"

namespace content {
namespace {

using synth::PitchOf;
using enum synth::Wave;

constexpr int kStepsInBar = 8;
constexpr int kBarsInStrain = 8;
constexpr int kStepsInStrain = kStepsInBar * kBarsInStrain;
constexpr int kStrainCount = 4;
constexpr int kBridge = 2;
constexpr int kOctave = 12;

/// Well under the effects.
constexpr float kPeak = 0.23F;

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; stream >> word;) {
    if (word != "|") words.push_back(word);
  }
  return words;
}

/// Semitones above C.
int PitchClass(std::string_view name) {
  // Counted from A, since the letter is the index. An accidental moves it by one: "F#" is 6 and
  // "Bb" is 10. In "Em" or "B4" the second character is neither sign and changes nothing.
  constexpr std::array kFromA{9, 11, 0, 2, 4, 5, 7};
  const char accidental = name.size() > 1 ? name[1] : ' ';
  return kFromA.at(name[0] - 'A') + (accidental == '#') - (accidental == 'b');
}

// The octave has to be a single digit at the end: "A4" is 9 + 5 * 12 = 69, the note that PitchOf
// puts at 440 hertz.
int NoteOf(std::string_view name) { return PitchClass(name) + (name.back() - '0' + 1) * kOctave; }

/// A degree of the chord, whose root is laid in the octave above `lowest`.
int ChordNote(std::string_view chord, char degree, int lowest) {
  // The ten octaves keep the left side of % from going negative. For "G" above E2, which is 40, it
  // gives 40 + 87 % 12 = 43, the G just above.
  const int root = lowest + (PitchClass(chord) + 10 * kOctave - lowest) % kOctave;
  const int third = chord.ends_with('m') ? 3 : 4;
  return root + (degree == '3' ? third : degree == '5' ? 7 : degree == '8' ? kOctave : 0);
}

// Half of the 60 / beats_per_minute that a beat lasts: 0.25 seconds at 120.
float StepSeconds(const Score& score) { return 30 / score.beats_per_minute; }

class Band {
 public:
  Band(const Score& score, std::span<float> samples)
      : score_(score), track_(samples), step_(StepSeconds(score)), battle_(score.band == Score::Band::kBattle) {}

  // The order matters: Echo repeats all that is on the track, so the accompaniment waits until
  // after it to stay crisp. The echo trails by three steps, a beat and a half.
  void Play() {
    for (int strain = 0; strain < kStrainCount; ++strain) PlayMelody(strain);
    track_.Echo(3 * step_, 0.22F);
    for (int strain = 0; strain < kStrainCount; ++strain) Accompany(strain);
    track_.Normalize(kPeak);
  }

 private:
  const Strain& StrainAt(int strain) const { return strain == kBridge ? score_.bridge : score_.verse; }
  // Odd steps come late by the swing, so at 0.25 a pair of steps lasts 1.25 and 0.75. A strain has
  // an even number of steps, so adding whole strains never changes which ones are late.
  float TimeOf(int step) const { return (static_cast<float>(step) + (step % 2 == 1 ? score_.swing : 0)) * step_; }

  /// The verse changes its voice each time it comes round.
  void PlayMelody(int strain) {
    const std::vector<std::string> words = Words(StrainAt(strain).melody);
    for (int step = 0; step < kStepsInStrain; ++step) {
      // Holds were already counted into the note before them. One that opens a strain is silent,
      // since a note does not reach across from the strain before.
      if (words.at(step) == "-" || words[step] == ".") continue;
      int end = step + 1;
      while (end < kStepsInStrain && words.at(end) == "-") ++end;
      const float at = TimeOf(strain * kStepsInStrain + step);
      const float length = TimeOf(end) - TimeOf(step);
      const int note = NoteOf(words[step]);
      // On the porch the first verse is chimed alone, the second verse and the bridge are sung,
      // and the last verse has both. In battle the voice sings throughout, with chimes an octave
      // up in strains 1 and 3.
      if (strain != 0 || battle_) Sing(at, note, length);
      if (strain % 3 == 0 && !battle_) Chime(at, note);
      if (strain % 2 == 1 && battle_) Chime(at, note + kOctave);
    }
  }

  void Accompany(int strain) {
    const std::vector<std::string> chords = Words(StrainAt(strain).chords);
    for (int step = 0; step < kStepsInStrain; ++step) {
      const std::string& chord = chords.at(step / kStepsInBar);
      const float at = TimeOf(strain * kStepsInStrain + step);
      const int beat = step % kStepsInBar;
      if (const char degree = score_.bass.at(beat); degree != '.') Bass(at, ChordNote(chord, degree, NoteOf("E2")));
      Strum(at, chord, score_.backing.at(beat));
      // The last three steps of a strain are snares whatever the drumbeat says, to lead into the
      // next.
      const bool fill = step >= kStepsInStrain - 3;
      Drum(at, fill ? 's' : score_.drumbeat.at(beat));
    }
  }

  void Sing(float at, int note, float length) {
    const float pitch = PitchOf(note);
    track_.Play(at, {.wave = battle_ ? kSquare : kTriangle,
                     .pitch = {pitch},
                     .length = length,
                     .gain = battle_ ? 0.3F : 0.45F,
                     .attack = battle_ ? 0.008F : 0.03F,
                     .decay = 1,
                     .lowpass = {pitch * 5, pitch * 2.5F},
                     .vibrato = 0.007F});
  }

  void Chime(float at, int note) {
    const float gain = battle_ ? 0.15F : 0.5F;
    track_.Play(at, {.pitch = {PitchOf(note)}, .length = 0.8F, .gain = gain, .decay = 0.22F});
    // A brief, quiet partial two octaves up gives the strike of a bell.
    track_.Play(at, {.pitch = {PitchOf(note + 2 * kOctave)}, .length = 0.15F, .gain = gain / 4, .decay = 0.04F});
  }

  void Bass(float at, int note) {
    track_.Play(at, {.wave = kSaw,
                     .pitch = {PitchOf(note)},
                     .length = step_ * (battle_ ? 0.95F : 1.8F),
                     .gain = 0.55F,
                     .attack = 0.006F,
                     .decay = 0.35F,
                     .lowpass = {battle_ ? 1100.0F : 520.0F, 200}});
  }

  void Strum(float at, std::string_view chord, char letter) {
    if (letter == '.') return;
    // A whole chord is spread by 0.011 seconds a note, like a strum, and each of its three notes
    // is softer than a single one.
    const std::string degrees = letter == 'x' ? "135" : std::string(1, letter);
    for (const char degree : degrees) {
      track_.Play(at, {.wave = kSaw,
                       .pitch = {PitchOf(ChordNote(chord, degree, NoteOf("G3")))},
                       .length = 0.35F,
                       .gain = letter == 'x' ? 0.17F : 0.26F,
                       .decay = 0.11F,
                       .lowpass = {2600, 500}});
      at += 0.011F;
    }
  }

  void Drum(float at, char letter) {
    const float gain = battle_ ? 1 : 0.45F;
    // The cymbal ticks softly on every step, even a rest, and more than twice as loud on "h".
    const float hiss = gain * (letter == 'h' ? 0.16F : 0.07F);
    track_.Play(at, {.wave = kNoise, .length = 0.06F, .gain = hiss, .decay = 0.02F, .highpass = 7000});
    if (letter == 'k') track_.Play(at, {.pitch = {135, 38}, .length = 0.17F, .gain = gain * 0.9F, .decay = 0.08F});
    if (letter != 's') return;
    track_.Play(at, {.pitch = {230, 160}, .length = 0.08F, .gain = gain * 0.35F, .decay = 0.035F});
    track_.Play(
        at,
        {.wave = kNoise, .length = 0.16F, .gain = gain * 0.55F, .decay = 0.05F, .lowpass = {7000}, .highpass = 1200});
  }

  const Score& score_;
  synth::Track track_;
  float step_;
  bool battle_;
};

}  // namespace

engine::SoundClip Perform(const Score& score) {
  // The lambda keeps its own Score, but the texts in it are views, so the strings they point to
  // have to outlive the clip.
  return {kStrainCount * kStepsInStrain * StepSeconds(score),
          [score](std::span<float> samples) { Band(score, samples).Play(); }};
}

}  // namespace content
