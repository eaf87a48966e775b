/*
 * Builds a clip by chained calls and works out the value of a track at a fraction of the clip.
 * Moves, turns and scales all pass through one check of their keys, on which the sampling relies.
 */
#include "engine/animation/clip.h"

#include <stdexcept>

namespace engine {

Clip::Clip(float seconds, bool loops) : seconds_(seconds), loops_(loops) {
  // Written as a negation so that NaN is refused too.
  if (!(seconds > 0)) throw std::invalid_argument("a clip must take some time");
}

Clip& Clip::Move(std::string limb, std::vector<Key> keys, Pace pace) {
  return AddTrack({std::move(limb), Channel::kPosition, pace, std::move(keys)});
}

Clip& Clip::Turn(std::string limb, std::vector<Key> keys, Pace pace) {
  return AddTrack({std::move(limb), Channel::kRotation, pace, std::move(keys)});
}

Clip& Clip::Scale(std::string limb, std::vector<Key> keys, Pace pace) {
  return AddTrack({std::move(limb), Channel::kScale, pace, std::move(keys)});
}

Clip& Clip::AddTrack(Track track) {
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Key::at)) {
    throw std::invalid_argument("the track of '" + track.limb + "' needs keys in order of time");
  }
  // A limb has one track for each channel, and a later one replaces it. A refused track has thrown
  // by now, so the old one survives it.
  std::erase_if(tracks_, [&](const Track& old) { return old.limb == track.limb && old.channel == track.channel; });
  tracks_.push_back(std::move(track));
  return *this;
}

Clip& Clip::Mark(float at, std::string event) {
  at = Clamp01(at);
  markers_.insert(std::ranges::upper_bound(markers_, at, {}, &Marker::at), {at, std::move(event)});
  return *this;
}

Vec3 Clip::Sample(const Track& track, float at) const {
  const std::vector<Key>& keys = track.keys;
  const auto next = std::ranges::find_if(keys, [at](const Key& key) { return key.at > at; });
  if (!loops_ && next == keys.begin()) return keys.front().value;
  if (!loops_ && next == keys.end()) return keys.back().value;

  // A loop borrows the missing neighbour from the pass before or after. With keys at 0.2 and 0.8,
  // a sample at 0.9 runs from 0.8 to 1.2, so t is 0.25.
  const Key from = next == keys.begin() ? Key{keys.back().at - 1, keys.back().value} : *(next - 1);
  const Key to = next == keys.end() ? Key{keys.front().at + 1, keys.front().value} : *next;
  // With keys at 0 and 1, a looped sample at 1 has both ends at 1, and t must not divide by zero.
  const float t = to.at > from.at ? (at - from.at) / (to.at - from.at) : 0;
  return Lerp(from.value, to.value, track.pace == Pace::kSmooth ? t * t * (3 - 2 * t) : t);
}

}  // namespace engine
