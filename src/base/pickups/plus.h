#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

/// A rising label that shows a gain.
class Plus : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  float offset = 0;  // Added to the height that it aims for.
  float speed = 1;   // Higher is slower: it lives a tenth of this in seconds.

  void StartMove(std::string_view s, bool active);
  void Center() const;

 private:
  void WhenStarted() override;
  engine::Routine Up();
};

}  // namespace game
