/*
 * Makes a clip's samples by handing its maker a zeroed buffer sized by the length; an empty clip
 * gives no samples.
 */
#include "engine/audio/sound_clip.h"

#include <cmath>

namespace engine {

SoundClip::SoundClip(float seconds, Maker make) : data_(std::make_shared<const Data>(Data{seconds, std::move(make)})) {}

std::vector<float> SoundClip::Samples() const {
  std::vector<float> samples(std::lround(static_cast<double>(Length()) * kSampleRate));
  if (data_) data_->make(samples);
  return samples;
}

}  // namespace engine
