#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Body;
class Particles;
}  // namespace engine

namespace game {

/// One exploding piece of a gate.
class FireFancePart : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Body>> parts;
  engine::Ref<engine::Object> explosion;

  void Explosion() const;
};

/// The fog over closed ground. Its mesh is on its own object.
class FogOfWar : public engine::Component {
 public:
  void Hide() { StartRoutine(StartHide()); }

 private:
  engine::Routine StartHide();
};

/// The explosions that greet a player who has not yet opened the first gate.
class Pit : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Particles>> particleSystems;

 private:
  void WhenStarted() override;
  engine::Routine Explosion();
};

/// Lights the fires of an opened area one by one.
class OpenTeritory : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> fire;

 private:
  void WhenStarted() override { StartRoutine(StartFire()); }
  engine::Routine StartFire();
};

/// Hides its objects when it starts.
class OpenTerritory : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> destroyObjects;

 private:
  void WhenStarted() override;
};

class RandomRotator : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> Trashs;

  /// Stands each upright at a random heading.
  void TrashRotator() const;
};

}  // namespace game
