#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace game {

/// Shows an object once a condition has held for a while, on real time, and hides it as soon as the condition fails.
class Curtain final : public engine::Component {
 public:
  Curtain(engine::Object& shown, std::function<bool()> condition, float delay)
      : shown_(shown), condition_(std::move(condition)), delay_(delay) {}

 private:
  void EachFrame() override;

  engine::Ref<engine::Object> shown_;
  std::function<bool()> condition_;
  float delay_;
  float held_ = 0;
};

}  // namespace game
