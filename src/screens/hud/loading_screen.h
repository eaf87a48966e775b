/*
 * Declares the animated loading label, with its text and pace adjustable.
 */
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class LoadingScreen : public engine::Component {
 public:
  engine::Ref<engine::Text> loadingLabel;
  std::string loadingText = "Loading";
  // Dots added per second; 2 runs the cycle twice as fast.
  float dotsSpeed = 1;

 private:
  void EachFrame() override;
};

}  // namespace game
