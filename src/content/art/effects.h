#pragma once

#include "content/art/model.h"
#include "engine/animation/particles.h"

namespace content::effects {

using engine::ParticleStyle;

// Bursts. They go off when their object is switched on, unless `Waiting` makes them wait for `Play`.
ParticleStyle Chips(Color color, int count = 8);
ParticleStyle Sparks(Color color, int count = 10);
ParticleStyle Dust(float radius, int count = 12);
ParticleStyle Ghost(float size);  // What leaves the undead as they fall.
ParticleStyle MuzzleFlash();      // Along z.

// Loops.
ParticleStyle Smoke(Color color, float size = 1);
ParticleStyle Flames(float size = 1);
ParticleStyle Glitter(Color color, float radius = 1);  // Rising motes: healing, frost, treasure.
ParticleStyle Crackle(float radius = 1);               // Electricity.

ParticleStyle Waiting(ParticleStyle style);

/// Adds a child with an emitter.
engine::Particles& Add(Object& parent, const ParticleStyle& style, Vec3 at = engine::kZero);

/// These add a child of several emitters that run whenever it is switched on. An explosion starts switched off.
Object& AddExplosion(Object& parent, float radius, Vec3 at = engine::kZero);
Object& AddFire(Object& parent, float size, Vec3 at = engine::kZero);

}  // namespace content::effects
