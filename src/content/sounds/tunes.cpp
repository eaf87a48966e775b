/*
 * Holds the music as text, three tunes for the hub and two for battle, and has Perform turn them
 * into clips. Perform reads a strain as 8 chords and 64 melody words, so a bar keeps eight words
 * between its lines. Each bridge ends on the chord a fifth above the one that opens its verse,
 * which leads back into the last verse.
 */
#include "content/sounds/score.h"
#include "content/sounds/sounds.h"

namespace content {
namespace {

// A half beat lasts 0.288 seconds here and the off-beats come 0.072 late. Over the opening G the
// bass alternates G2 and D3 while the chords fall between them. The melody's two literals are
// joined, so the space at the end of the first keeps their words apart.
constexpr Score kMorningChores{
    .band = Score::Band::kPorch,
    .beats_per_minute = 104,
    .swing = 0.25F,
    .verse = {"G G C G Em C D G",
              "B4 - D5 - G5 - D5 B4 | A4 B4 D5 - - - . . | E5 - G5 - E5 D5 C5 E5 | D5 - B4 - - - . . | "
              "G4 - B4 - E5 - D5 B4 | C5 - E5 - G5 - E5 C5 | A4 B4 A4 - F#5 - E5 F#5 | G5 - - - - - . ."},
    .bridge = {"C C G G Am Em C D",
               "G5 - - E5 C5 - E5 - | G5 - A5 - G5 - E5 - | D5 - - B4 G4 - B4 - | D5 - - - - - . . | "
               "C5 - E5 - A5 - G5 E5 | G5 - E5 - B4 - - - | C5 D5 E5 - G5 - E5 - | D5 - - - A4 - . ."},
    .bass = "1...5...",
    .backing = "..x...xx",
    .drumbeat = "k.s.k.sh",
};

// The backing picks single notes instead of strumming: over F it climbs 65, 72, 77, falls back to
// 72, then goes through the third, 69. At 88 beats a minute the loop takes about 87 seconds.
constexpr Score kLongShadows{
    .band = Score::Band::kPorch,
    .beats_per_minute = 88,
    .swing = 0,
    .verse = {"F Am Bb F Dm Bb C F",
              "A4 - - C5 F5 - E5 F5 | E5 - - C5 A4 - - - | Bb4 - D5 - F5 - G5 F5 | C5 - - - - - . . | "
              "D5 - - E5 F5 - A5 - | G5 - F5 - D5 - Bb4 - | C5 - E5 - G5 - - E5 | F5 - - - - - . ."},
    .bridge = {"Dm Am Bb F Gm Dm Bb C",
               "A5 - - - F5 - D5 - | E5 - - - C5 - . . | D5 - F5 - Bb5 - A5 G5 | A5 - - - - - . . | "
               "G5 - - - D5 - Bb4 - | A4 - D5 - F5 - - - | F5 - D5 - Bb4 - D5 - | C5 - - - G4 - . ."},
    .bass = "1..1..5.",
    .backing = "15853585",
    .drumbeat = "k..hs.h.",
};

// The chords fall on the off-beats alone, so the swing of 0.12 delays them all. The bass third
// follows the chord, four semitones up in C but three in Am.
constexpr Score kMarketDay{
    .band = Score::Band::kPorch,
    .beats_per_minute = 112,
    .swing = 0.12F,
    .verse = {"C F C G C F G C",
              "E5 G5 . E5 C5 - G4 - | A4 C5 . F5 - - . . | E5 G5 . E5 C5 - D5 E5 | D5 - - - . . G4 - | "
              "E5 G5 . E5 C5 - G5 - | A5 - F5 - C5 - A4 - | B4 D5 . G5 F5 - D5 - | C5 - - - . . . ."},
    .bridge = {"Am Em F C Dm Am F G",
               "A4 - C5 - E5 - - D5 | B4 - - - G4 - . . | A4 - C5 - F5 - - E5 | E5 - - - C5 - . . | "
               "D5 - F5 - A5 - - G5 | E5 - - - C5 - A4 - | F5 - E5 - D5 - C5 - | D5 - - - . . . ."},
    .bass = "1..3.5..",
    .backing = ".x.x.x.x",
    .drumbeat = "k.sk.hs.",
};

// Strums on steps 0, 3 and 6 cut across the even beat in groups of three, three and two. The bass
// plays on every step, leaping between root and octave, E2 and E3 over Em.
constexpr Score kHoldTheGate{
    .band = Score::Band::kBattle,
    .beats_per_minute = 148,
    .swing = 0,
    .verse = {"Em Em C D Em Em C B",
              "E4 - G4 A4 B4 - . B4 | E5 - D5 B4 - A4 G4 A4 | G4 - E4 G4 C5 - B4 G4 | A4 - - F#4 D4 - . . | "
              "E4 - G4 A4 B4 - . B4 | E5 - G5 F#5 - E5 D5 B4 | C5 - E5 - G5 - E5 C5 | B4 - - - D#5 - F#5 -"},
    .bridge = {"Am Am Em Em C D B B",
               "E5 - - C5 - - A4 - | C5 D5 E5 - A5 - E5 - | G5 - - E5 - - B4 - | G4 A4 B4 - E5 - . . | "
               "E5 - - C5 - - G5 - | F#5 - - D5 - - A5 - | B5 - F#5 - D#5 - B4 - | F#4 - A4 - B4 - . ."},
    .bass = "11811858",
    .backing = "x..x..x.",
    .drumbeat = "khshkksh",
};

// The fastest tune: a step is 0.1875 seconds and the loop 48. The backing starts from the octave,
// so over Dm it runs down 74, 69, 62 and leaves the low notes to the bass.
constexpr Score kStampede{
    .band = Score::Band::kBattle,
    .beats_per_minute = 160,
    .swing = 0,
    .verse = {"Dm Dm Bb C Dm Dm Gm A",
              "D5 . D5 A4 D5 - F5 E5 | D5 - A4 - F4 G4 A4 - | Bb4 . Bb4 F4 Bb4 - D5 C5 | C5 - G4 - E4 F4 G4 - | "
              "D5 . D5 A4 D5 - F5 G5 | A5 - F5 - D5 E5 F5 - | G5 - D5 - Bb4 - D5 - | C#5 - E5 - A4 - . ."},
    .bridge = {"Bb F C Dm Bb F A A",
               "F5 - - - D5 - Bb4 - | C5 - - - A4 - C5 - | E5 - - - G5 - E5 - | F5 - E5 - D5 - - - | "
               "D5 - - - F5 - Bb5 - | A5 - - - F5 - C5 - | C#5 D5 E5 - A5 - E5 - | C#5 - A4 - E4 - . ."},
    .bass = "1.111.15",
    .backing = "85158535",
    .drumbeat = "khskhksh",
};

}  // namespace

std::vector<engine::SoundClip> Tunes(game::MusicMode mode) {
  // Both lists are made on the first call, whichever mode is asked for, and the caller gets a
  // copy. A mode other than Hub means battle.
  static const std::vector hub{Perform(kMorningChores), Perform(kLongShadows), Perform(kMarketDay)};
  static const std::vector battle{Perform(kHoldTheGate), Perform(kStampede)};
  return mode == game::MusicMode::Hub ? hub : battle;
}

}  // namespace content
