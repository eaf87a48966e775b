/*
 * Spawns a copy of each effect listed under a type, and clears a copy away by polling it until its
 * particles have died.
 */
#include "core/helpers/effects_manager.h"

#include "engine/animation/particles.h"
#include "engine/scene/scenes.h"

namespace game {
namespace {

constexpr float kCheckInterval = 0.5F;

}  // namespace

void EffectsManager::Play(EffectType effect, engine::Vec3 pos, engine::Object* parent) {
  for (const Effect& entry : Effects) {
    if (entry.effectType != effect) continue;
    const engine::Particles& copy =
        entry.particleSystem.SpawnUnder(parent ? *parent : engine::Scenes::ActiveRoot(), pos);
    // Setting this after `Add` is in time, as the routine first reads it after its half-second
    // wait.
    copy.Owner().Add<ParticleSettings>().OnlyDeactivate = true;
  }
}

engine::Routine ParticleSettings::CheckIfAlive() {
  do {
    co_await engine::Seconds{kCheckInterval};
  } while (Owner().Require<engine::Particles>().IsAlive());
  if (OnlyDeactivate) {
    SetActive(false);
  } else {
    Owner().Destroy();
  }
}

}  // namespace game
