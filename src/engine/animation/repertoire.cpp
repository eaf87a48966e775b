/*
 * Gathers rules into layers by chained calls. Each rule goes to the end of the newest layer, so
 * the order of the calls is the order in which rules are tried.
 */
#include "engine/animation/repertoire.h"

namespace engine {

Repertoire& Repertoire::When(std::string parameter, int value, SharedClip clip, Playback playback) {
  return WhenAll({{std::move(parameter), value}}, std::move(clip), std::move(playback));
}

Repertoire& Repertoire::WhenAll(std::vector<Condition> conditions, SharedClip clip, Playback playback) {
  layers_.back().push_back({std::move(conditions), {}, std::move(clip), std::move(playback)});
  return *this;
}

Repertoire& Repertoire::Otherwise(SharedClip clip, Playback playback) {
  // Without conditions there is nothing to fail, so this belongs after the layer's other
  // conditional rules.
  return WhenAll({}, std::move(clip), std::move(playback));
}

Repertoire& Repertoire::OnTrigger(std::string trigger, SharedClip clip, Playback playback) {
  layers_.back().push_back({{}, std::move(trigger), std::move(clip), std::move(playback)});
  return *this;
}

Repertoire& Repertoire::NextLayer() {
  layers_.emplace_back();
  return *this;
}

}  // namespace engine
