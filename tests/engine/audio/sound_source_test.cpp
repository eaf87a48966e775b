/*
 * A one-second clip is played while game time stands still, which shows that sources follow real
 * time, both when started at once and when scheduled. The clip's generator fails the test if
 * samples are ever asked for.
 */
#include "engine/audio/sound_source.h"

#include "engine/scene/clock.h"
#include "support/fixture.h"

namespace {

using namespace engine;

class SoundSources : public support::Fixture {
 protected:
  SoundSources() {
    source.clip = SoundClip(1, [](std::span<float>) { ADD_FAILURE() << "Nobody listens, so no samples are needed."; });
    Clock::SetScale(0);
  }

  SoundSource& source = Make([](Object&) {}).Add<SoundSource>();
};

TEST_F(SoundSources, PlayForTheirLengthInRealTimeOrLoopUntilDeactivated) {
  source.Play();
  RunFor(0.9F);
  EXPECT_TRUE(source.IsPlaying());
  RunFor(0.2F);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  RunFor(5);
  EXPECT_TRUE(source.IsPlaying());
  source.SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSources, KeepToTheirSchedule) {
  source.PlayAt(SoundSource::AudioClock() + 2);
  source.StopAt(SoundSource::AudioClock() + 2.5);
  RunFor(1.9F);
  EXPECT_TRUE(source.IsPlaying());
  // A scheduled source counts as playing while it waits for its start at 2 seconds, but it does
  // not sound yet.
  EXPECT_FALSE(source.IsSounding());
  RunFor(0.3F);
  EXPECT_TRUE(source.IsSounding());
  RunFor(0.4F);
  // At 2.6 seconds the clip would have 0.4 left, so it is the scheduled stop that ended it.
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
