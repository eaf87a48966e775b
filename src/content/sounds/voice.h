#pragma once

#include "content/sounds/sounds.h"
#include "engine/scene/component.h"

namespace engine {
class SoundSource;
}

namespace content {

/// Gives its object a noise of its own, which is heard only while the sound setting is on.
class Voice final : public engine::Component {
 public:
  enum Cue { kOnCall, kAtStart };

  explicit Voice(Noise noise, Cue cue = kOnCall) : noise_(noise), cue_(cue) {}

  void Play();

 private:
  void WhenStarted() override;

  Noise noise_;
  Cue cue_;
  engine::Ref<engine::SoundSource> source_;
};

}  // namespace content
