/*
 * Measures the synthesised effects, noises and tunes as arrays of samples, so nothing has to be
 * played. Loudness is the root mean square of a span, and Loudest takes the highest such figure
 * over a sliding window and turns it into decibels. The tests use these to hold effects to a band
 * around the music, and to look for clipping, clicks, duplicates and uneven tunes. Keep writes a
 * clip to disk only when its environment variable is set.
 */
#include "content/sounds/sounds.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <set>

namespace {

using engine::SoundClip;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

float Peak(std::span<const float> samples) {
  return std::abs(std::ranges::max(samples, {}, [](float s) { return std::abs(s); }));
}

// The span must not be empty, since the mean divides by its size.
double Loudness(std::span<const float> samples) {
  double energy = 0;
  for (const float sample : samples) energy += sample * sample;
  return std::sqrt(energy / static_cast<double>(samples.size()));
}

/// The loudness of its loudest tenth of a second, in decibels: what a player hears of a short sound.
double Loudest(std::span<const float> samples) {
  constexpr std::size_t kWindow = SoundClip::kSampleRate / 10;
  // A clip shorter than the window is measured whole.
  double loudest = Loudness(samples.first(std::min(kWindow, samples.size())));
  // Windows start a quarter of their length apart, so a burst that straddles one window's end
  // falls well inside a later one.
  for (std::size_t start = kWindow / 4; start + kWindow <= samples.size(); start += kWindow / 4)
    loudest = std::max(loudest, Loudness(samples.subspan(start, kWindow)));
  // An amplitude of 0.1 comes out as -20, and total silence as minus infinity.
  return 20 * std::log10(loudest);
}

/// With FERROWICK_SOUNDS set to a folder, writes the samples there as 16-bit WAV, to be listened to.
void Keep(const std::string& name, std::span<const float> samples) {
  const char* folder = std::getenv("FERROWICK_SOUNDS");
  if (!folder) return;
  std::ofstream file(std::string(folder) + "/" + name + ".wav", std::ios::binary);
  const auto put = [&file](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  const auto data = static_cast<std::uint32_t>(samples.size() * 2);
  constexpr std::uint32_t kRate = SoundClip::kSampleRate;
  file << "RIFF";
  // The size counts what follows this field: 4 bytes of WAVE, 24 of the format chunk and 8 of the
  // data chunk's header make 36.
  put(36 + data, 4);
  file << "WAVEfmt ";
  for (const auto& [value, bytes] :
       {std::pair{16U, 4}, {1U, 2}, {1U, 2}, {kRate, 4}, {2 * kRate, 4}, {2U, 2}, {16U, 2}})
    put(value, bytes);
  file << "data";
  put(data, 4);
  // The cast wraps negatives into two's complement, so -1 is stored as 0xffff.
  for (const float sample : samples) put(static_cast<std::uint16_t>(std::lround(sample * 32767)), 2);
}

TEST(Sounds, EffectsAreHeardOverTheMusicWithoutDrowningIt) {
  // The loudest tune sets the reference, so the tunes must be measured before the effects. Ten
  // decibels either way is a factor of about 3.2 in amplitude.
  double music = -100;
  for (const game::MusicMode mode : {game::MusicMode::Hub, game::MusicMode::Level}) {
    for (const SoundClip& tune : content::Tunes(mode)) {
      const std::vector<float> samples = tune.Samples();
      music = std::max(music, Loudest(samples));
      Keep(fmt::format("tune-{}-{}", static_cast<int>(mode), std::lround(tune.Length())), samples);
    }
  }
  for (int i = 0; i < game::kSoundCount; ++i) {
    SCOPED_TRACE(i);
    const std::vector<float> samples = content::EffectClip(static_cast<game::SoundCollection>(i)).Samples();
    Keep(fmt::format("effect-{:02}", i), samples);
    // Footsteps, the quietest, sit under the tune, and explosions, the loudest, well over it.
    EXPECT_THAT(Loudest(samples) - music, AllOf(Gt(-10), Lt(10)));
  }
}

TEST(Sounds, EachEffectIsItsOwnAudibleAndFreeOfClippingAndClicks) {
  std::set<std::vector<float>> heard;
  std::vector<SoundClip> clips;
  for (int i = 0; i < game::kSoundCount; ++i)
    clips.push_back(content::EffectClip(static_cast<game::SoundCollection>(i)));
  for (int i = 0; i < content::kNoiseCount; ++i) clips.push_back(content::NoiseClip(static_cast<content::Noise>(i)));
  for (const SoundClip& clip : clips) {
    SCOPED_TRACE(heard.size());
    const std::vector<float> samples = clip.Samples();
    EXPECT_THAT(Loudness(samples), AllOf(Gt(0.01), Lt(0.25)));
    EXPECT_LT(Peak(samples), 0.7F);
    EXPECT_LT(std::abs(samples.front()), 0.002F);
    EXPECT_LT(std::abs(samples.back()), 0.002F);
    // Insertion fails if an earlier clip had exactly the same samples.
    EXPECT_TRUE(heard.insert(samples).second);
  }
}

TEST(Sounds, TunesAreLongEvenAndLoopWithoutASeam) {
  for (const game::MusicMode mode : {game::MusicMode::Hub, game::MusicMode::Level}) {
    EXPECT_GE(content::Tunes(mode).size(), 2U);
    for (const SoundClip& tune : content::Tunes(mode)) {
      SCOPED_TRACE(tune.Length());
      EXPECT_GE(tune.Length(), 30);
      const std::vector<float> samples = tune.Samples();
      EXPECT_LT(Peak(samples), 0.5F);
      // Playback jumps from the last sample to the first when it loops, and a large step there
      // would click.
      EXPECT_NEAR(samples.back(), samples.front(), 0.01F);
      constexpr std::size_t kStretch = 2 * SoundClip::kSampleRate;
      // A remainder shorter than two seconds at the end is not measured.
      for (std::size_t start = 0; start + kStretch <= samples.size(); start += kStretch) {
        EXPECT_THAT(Loudness(std::span(samples).subspan(start, kStretch)), AllOf(Gt(0.015), Lt(0.075)));
      }
    }
  }
}

}  // namespace
