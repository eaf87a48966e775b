#pragma once

#include <vector>

#include "engine/math/geometry.h"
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

/// The fog over closed ground. Its mesh is on its own object. Whatever would be drawn over it in its `area` of the
/// `level` is hidden while it stands: signs, and the pale shapes of sites. A gate that is open from the start switches
/// it off before it starts, and it hides nothing.
class FogOfWar : public engine::Component {
 public:
  engine::Ref<engine::Object> level;
  engine::Rect area;

  void Hide() { StartRoutine(StartHide()); }

 private:
  engine::HookOrder Order() const override;
  void WhenStarted() override;
  void WhenDisabled() override;
  void Cover(engine::Component& thing);
  engine::Routine StartHide();

  std::vector<engine::Ref<engine::Component>> covered_;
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
