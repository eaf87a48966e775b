#pragma once

#include "engine/animation/animated.h"

namespace engine {

/// Plays a single clip.
class ClipPlayer final : public Animated {
 public:
  explicit ClipPlayer(SharedClip clip, bool play_on_enable = true)
      : clip_(std::move(clip)), play_on_enable_(play_on_enable) {}

  /// From the start, unless it is playing already.
  void Play();

  /// Leaves the limbs as they are.
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }

 private:
  void WhenEnabled() override;
  void WhenDisabled() override { Stop(); }
  void Advance(float seconds) override;

  SharedClip clip_;
  bool play_on_enable_;
  bool playing_ = false;
  float passes_ = 0;
};

}  // namespace engine
