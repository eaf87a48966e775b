#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace engine {
class Particles;
}

namespace game {

/// Spawns the effects that are listed under a type.
class EffectsManager : public engine::Component {
 public:
  enum class EffectType { one, two, three, four, five };

  struct Effect {
    engine::Template<engine::Particles> particleSystem;
    EffectType effectType = EffectType::one;
  };

  std::vector<Effect> Effects;

  /// Without a parent, at the top of the active scene.
  void Play(EffectType effect, engine::Vec3 pos, engine::Object* parent = nullptr);
};

/// Destroys its object, or only switches it off, once the particles on it have died out.
class ParticleSettings : public engine::Component {
 public:
  bool OnlyDeactivate = false;

 private:
  void WhenEnabled() override { StartRoutine(CheckIfAlive()); }
  engine::Routine CheckIfAlive();
};

}  // namespace game
