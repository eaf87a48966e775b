/*
 * Gives its object a sound source when the component starts and plays it on call, checking the
 * sound setting anew each time.
 */
#include "content/sounds/voice.h"

#include "core/save/sls.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/object.h"

namespace content {

void Voice::Play() {
  // Until WhenStarted has run there is no source, and a call does nothing.
  if (source_ && game::SLS::Data().Settings.SoundEnabled.Value()) source_->Play();
}

void Voice::WhenStarted() {
  source_ = Owner().Add<engine::SoundSource>();
  source_->clip = NoiseClip(noise_);
  if (cue_ == kAtStart) Play();
}

}  // namespace content
