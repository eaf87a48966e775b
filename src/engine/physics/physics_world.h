#pragma once

#include "engine/physics/collider_index.h"
#include "engine/physics/dynamics.h"
#include "engine/scene/engine.h"

namespace engine {

/// The physics' share of the frame. Private to the engine.
class PhysicsWorld final : public System {
 public:
  PhysicsWorld();

  static PhysicsWorld& Current() { return Engine::Current().Use<PhysicsWorld>(); }

  LayerTable layers;
  ColliderIndex index{layers};
  Dynamics dynamics{layers};

  /// Told of a solid that came, went, moved or was altered.
  std::function<void(Collider&)> solid_watcher;

 private:
  void BeginSteps() override { dynamics.ShowTruePoses(); }
  void Step() override;
  void EndSteps() override;
};

}  // namespace engine
