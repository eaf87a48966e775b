#pragma once

#include "engine/scene/component.h"

namespace engine {
class Agent;
}

namespace game {

/// Trots after its target, and vanishes with it.
class ChickenFollow : public engine::Component {
 public:
  engine::Ref<engine::Agent> agent;
  engine::Ref<engine::Object> followTarget;

 private:
  void WhenStarted() override { Owner().Detach(); }
  void EachFrame() override;
};

}  // namespace game
