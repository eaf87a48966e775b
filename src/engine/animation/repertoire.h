#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace engine {

class Repertoire;
using SharedRepertoire = std::shared_ptr<const Repertoire>;

struct Playback {
  /// The float parameter that multiplies the pace; one that was never set counts as 1.
  std::string speed = {};

  /// Seconds over which the clip takes over.
  float fade = 0.12F;

  /// Whether it finishes its pass before it gives way.
  bool whole = false;
};

/// Says which clip an animator plays for which parameters. In each layer the first rule that holds wins, and a layer
/// without one plays nothing. A later layer overrides the tracks that its clip has. Build one once and share it:
///
///     static const SharedRepertoire moves = Repertoire().When("state", 1, run).Otherwise(idle);
class Repertoire {
 public:
  struct Condition {
    std::string parameter;
    int value = 0;  // A bool is 0 or 1.
  };

  struct Rule {
    std::vector<Condition> conditions;
    std::string trigger;
    SharedClip clip;
    Playback playback;
  };

  using Rules = std::vector<Rule>;

  /// An empty clip silences the layer.
  Repertoire& When(std::string parameter, int value, SharedClip clip, Playback playback = {});
  Repertoire& WhenAll(std::vector<Condition> conditions, SharedClip clip, Playback playback = {});
  Repertoire& Otherwise(SharedClip clip, Playback playback = {});

  /// Plays one pass from the start each time the trigger is set, ahead of the layer's other rules.
  Repertoire& OnTrigger(std::string trigger, SharedClip clip, Playback playback = {});

  /// The rules that follow belong to a new layer.
  Repertoire& NextLayer();

  operator SharedRepertoire() const { return std::make_shared<const Repertoire>(*this); }

  const std::vector<Rules>& Layers() const { return layers_; }

 private:
  std::vector<Rules> layers_{1};
};

}  // namespace engine
