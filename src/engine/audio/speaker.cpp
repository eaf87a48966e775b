#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <future>
#include <unordered_map>

#include "engine/audio/sound_source.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr int kChannelCount = 48;
constexpr int kBufferSamples = 1024;
constexpr int kLongestKeptSamples = 20 * SoundClip::kSampleRate;

/// Cutting a wave off would click. The mixer fades buffer by buffer, so this spans a few.
constexpr int kFadeMilliseconds = 70;

/// Bends what many sounds at once push past the knee, rather than letting it clip.
void Limit(void* /*unused*/, Uint8* stream, int bytes) {
  constexpr float kKnee = 0.7F;
  for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
    const float excess = std::abs(sample) - kKnee;
    if (excess > 0) sample = std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
  }
}

/// The system's sound libraries write a page of complaints for each device they fail to find, so the error stream is
/// shut while they look.
bool OpenDevice() {
  const int console = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                      Mix_OpenAudioDevice(SoundClip::kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) == 0;
  dup2(console, STDERR_FILENO);
  close(console);
  close(nowhere);
  return opened;
}

/// A clip's samples, made in the background.
class Recording {
 public:
  explicit Recording(const SoundClip& clip)
      : clip_(clip), pending_(std::async(std::launch::async, [clip] { return clip.Samples(); })) {}

  /// Null until it is ready.
  Mix_Chunk* Chunk() {
    if (pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      samples_ = pending_.get();
      chunk_ = {0, reinterpret_cast<Uint8*>(samples_.data()), static_cast<Uint32>(samples_.size() * sizeof(float)),
                MIX_MAX_VOLUME};
    }
    return samples_.empty() ? nullptr : &chunk_;
  }

  /// Too large to keep once it has played, as a tune is. False until it is ready.
  bool IsLong() const { return std::ssize(samples_) > kLongestKeptSamples; }

  /// On any channel, fading out or not.
  bool IsPlaying() const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
      if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == &chunk_) return true;
    }
    return false;
  }

 private:
  SoundClip clip_;  // Keeps its key taken.
  std::future<std::vector<float>> pending_;
  std::vector<float> samples_;
  Mix_Chunk chunk_{};
};

}  // namespace

class Speaker::Mixer {
 public:
  Mixer() {
    Mix_AllocateChannels(kChannelCount);
    Mix_SetPostMix(Limit, nullptr);
  }
  ~Mixer() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
  }

  void Update() {
    for (int channel = 0; channel < kChannelCount; ++channel) Follow(channel);
    for (SoundSource* source : SoundSource::AllLive()) {
      if (!source->clip) continue;
      Mix_Chunk* chunk = recordings_.try_emplace(source->clip.Key(), source->clip).first->second.Chunk();
      if (chunk && source->IsSounding() && !HasVoice(*source)) Start(*source, *chunk);
    }
    std::erase_if(recordings_, [](const auto& entry) {
      return entry.second.IsLong() && !IsLoadedInASource(entry.first) && !entry.second.IsPlaying();
    });
  }

 private:
  struct Voice {
    Ref<SoundSource> source;
    std::uint32_t play = 0;  // 0 for none.
  };

  static int VolumeOf(const SoundSource& source) { return static_cast<int>(Clamp01(source.volume) * MIX_MAX_VOLUME); }

  static bool IsLoadedInASource(const void* key) {
    return std::ranges::any_of(SoundSource::AllLive(),
                               [key](SoundSource* source) { return source->clip.Key() == key; });
  }

  bool HasVoice(const SoundSource& source) const {
    return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.source == &source; });
  }

  void Follow(int channel) {
    Voice& voice = voices_[channel];
    if (voice.play == 0) return;
    if (voice.source && voice.source->IsPlaying() && voice.source->PlayCount() == voice.play) {
      Mix_Volume(channel, VolumeOf(*voice.source));
    } else {
      Mix_FadeOutChannel(channel, kFadeMilliseconds);
      voice = {};
    }
  }

  void Start(SoundSource& source, Mix_Chunk& chunk) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
      if (voices_[channel].play != 0 || Mix_Playing(channel) != 0) continue;
      Mix_Volume(channel, VolumeOf(source));
      Mix_PlayChannel(channel, &chunk, source.loop ? -1 : 0);
      voices_[channel] = {source, source.PlayCount()};
      return;
    }
  }

  std::array<Voice, kChannelCount> voices_;
  std::unordered_map<const void*, Recording> recordings_;
};

Speaker::Speaker() {
  if (OpenDevice()) {
    mixer_ = std::make_unique<Mixer>();
  } else {
    Log::Info("There is no audio device, so the game runs silent.");
  }
}

Speaker::~Speaker() {
  mixer_.reset();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Update() {
  if (mixer_) mixer_->Update();
}

}  // namespace engine
