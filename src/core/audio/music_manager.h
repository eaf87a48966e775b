#pragma once

#include <vector>
#include "core/audio/audio_manager.h"
#include "core/audio/sound_collection.h"
#include "engine/audio/sound_clip.h"
#include "engine/math/random.h"

namespace engine {
class SoundSource;
}  // namespace engine

namespace game {

/// Plays a tune of the current mode while the music setting is on.
class MusicManager : public AudioManager {
 public:
  static inline engine::Ref<MusicManager> Instance;

  engine::Ref<engine::SoundSource> AudioSource;
  std::vector<engine::SoundClip> hub;
  std::vector<engine::SoundClip> level;

  void Init() override;

  game::MusicMode MusicMode() const { return mode_; }
  void SetMusicMode(game::MusicMode mode);

  /// Starts a tune picked at random, or stops.
  void Play(bool active);
  void Stop();

 private:
  static constexpr std::uint64_t kTuneSeed = 0x6d75736963;

  void WhenCreated() override;

  game::MusicMode mode_ = game::MusicMode::Hub;
  engine::Random tune_chance_;  // Only heard, so it must not draw from the game's chance.
};

}  // namespace game
