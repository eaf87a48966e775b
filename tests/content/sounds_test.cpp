#include "content/sounds/sounds.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using engine::SoundClip;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

float Peak(std::span<const float> samples) {
  return std::abs(std::ranges::max(samples, {}, [](float s) { return std::abs(s); }));
}

double Loudness(std::span<const float> samples) {
  double energy = 0;
  for (const float sample : samples) energy += sample * sample;
  return std::sqrt(energy / static_cast<double>(samples.size()));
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
      EXPECT_NEAR(samples.back(), samples.front(), 0.01F);
      constexpr std::size_t kStretch = 2 * SoundClip::kSampleRate;
      for (std::size_t start = 0; start + kStretch <= samples.size(); start += kStretch) {
        EXPECT_THAT(Loudness(std::span(samples).subspan(start, kStretch)), AllOf(Gt(0.015), Lt(0.075)));
      }
    }
  }
}

}  // namespace
