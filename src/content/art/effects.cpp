/*
 * Describes particle effects as plain style values and attaches them to objects. Bursts set
 * `burst` and fire once, while loops set `rate` and keep emitting. `Add` turns a style into an
 * emitter on a new child object, and the explosion and the fire combine several of these under one
 * object, so that a single switch controls them together. A negative `gravity` makes particles
 * rise.
 */
#include "content/art/effects.h"

#include "content/art/palette.h"

namespace content::effects {
namespace {

using engine::ParticleShape;

ParticleStyle Fireball(float radius) {
  return {.burst = 16,
          .life = 0.5F,
          .speed = radius * 4,
          .radius = radius * 0.2F,
          .gravity = -4,
          .drag = 5,
          .size = radius * 0.7F,
          .color = palette::kLamplight,
          .end_color = palette::kEmber,
          .shape = ParticleShape::kBall,
          .glows = true};
}

// Lives 1.2 seconds against the fireball's 0.5, so the smoke is still there after the flash has
// gone. It takes its scale from the same radius.
ParticleStyle Soot(float radius) {
  return {.burst = 10,
          .life = 1.2F,
          .speed = radius * 2,
          .spread = 80,
          .radius = radius * 0.3F,
          .gravity = -5,
          .drag = 3,
          .size = radius * 0.5F,
          .color = palette::kSlate,
          .end_color = palette::kSteel,
          .shape = ParticleShape::kBall};
}

}  // namespace

ParticleStyle Chips(Color color, int count) {
  return {.burst = count,
          .life = 0.7F,
          .speed = 8,
          .spread = 65,
          .gravity = 24,
          .size = 0.34F,
          .end_size = 0.15F,
          .color = color,
          .spin = 500};
}

ParticleStyle Sparks(Color color, int count) {
  return {.burst = count,
          .life = 0.35F,
          .speed = 11,
          .spread = 110,
          .gravity = 14,
          .drag = 2,
          .size = 0.32F,
          .color = engine::kWhite,
          .end_color = color,
          .shape = ParticleShape::kShard,
          .glows = true};
}

// The size has a fixed part, so that small puffs remain visible: a radius of 1 gives 0.8 and a
// radius of 2 gives 1.1, not double.
ParticleStyle Dust(float radius, int count) {
  return {.burst = count,
          .life = 0.7F,
          .speed = radius * 2.5F,
          .spread = 95,
          .radius = radius * 0.6F,
          .gravity = -2,
          .drag = 4,
          .size = 0.5F + radius * 0.3F,
          .color = palette::kCream,
          .end_color = palette::kDirt,
          .shape = ParticleShape::kBall};
}

// `size` scales the reach and the puffs, but not the count or the lifetime, so large and small
// ghosts take equally long to vanish.
ParticleStyle Ghost(float size) {
  return {.burst = 7,
          .life = 0.5F,
          .speed = 9 * size,
          .spread = 85,
          .radius = 0.5F * size,
          .gravity = -12,
          .drag = 5,
          .size = 1.1F * size,
          .color = engine::kWhite,
          .end_color = palette::kCrystal,
          .shape = ParticleShape::kBall,
          .glows = true};
}

ParticleStyle MuzzleFlash() {
  return {.burst = 5,
          .life = 0.1F,
          .speed = 14,
          .direction = engine::kForward,
          .spread = 22,
          .size = 0.7F,
          .end_size = 0.2F,
          .color = palette::kLamplight,
          .end_color = palette::kEmber,
          .shape = ParticleShape::kShard,
          .glows = true};
}

// About rate times life particles exist at once, here 4 * 1.6, or six to seven. They shrink to a
// tenth while their colour moves 40% toward white, so the plume thins out instead of stopping
// abruptly.
ParticleStyle Smoke(Color color, float size) {
  return {.rate = 4,
          .loop = true,
          .life = 1.6F,
          .speed = 2.2F * size,
          .spread = 14,
          .radius = 0.2F * size,
          .gravity = -0.5F,
          .size = size,
          .end_size = 0.1F * size,
          .color = color,
          .end_color = engine::Lerp(color, engine::kWhite, 0.4F),
          .spin = 60,
          .shape = ParticleShape::kBall};
}

ParticleStyle Flames(float size) {
  return {.rate = 14,
          .loop = true,
          .life = 0.55F,
          .speed = 2.5F * size,
          .spread = 16,
          .radius = 0.5F * size,
          .gravity = -4,
          .size = 0.85F * size,
          .color = palette::kGold,
          .end_color = palette::kRed,
          .shape = ParticleShape::kBall,
          .glows = true};
}

// `radius` widens only the area the motes come from. Their number stays the same, so a large
// radius looks sparser.
ParticleStyle Glitter(Color color, float radius) {
  return {.rate = 12,
          .loop = true,
          .life = 0.9F,
          .speed = 2.5F,
          .spread = 10,
          .radius = radius,
          .size = 0.36F,
          .color = color,
          .end_color = engine::kWhite,
          .glows = true};
}

ParticleStyle Crackle(float radius) {
  return {.rate = 26,
          .loop = true,
          .life = 0.16F,
          .speed = 5,
          .radius = radius,
          .size = 0.6F,
          .end_size = 0.2F,
          .color = engine::kWhite,
          .end_color = palette::kIce,
          .spin = 900,
          .shape = ParticleShape::kShard,
          .glows = true};
}

// Works on a copy and has to be applied before the style is handed to `Add`, as in `Add(parent,
// Waiting(Chips(color)))`.
ParticleStyle Waiting(ParticleStyle style) {
  style.play_on_enable = false;
  return style;
}

engine::Particles& Add(Object& parent, const ParticleStyle& style, Vec3 at) {
  return parent.AddChild("effect", at).Add<engine::Particles>(style);
}

Object& AddExplosion(Object& parent, float radius, Vec3 at) {
  Object& explosion = parent.AddChild("explosion", at);
  // Switched off before any emitter is attached, since a burst goes off when its object is active.
  // Attaching first could set off the explosion while it is being built.
  explosion.SetActive(false);
  explosion.Add<engine::Particles>(Fireball(radius));
  Add(explosion, Soot(radius));
  // Sparks come with a fixed speed of 11, which is replaced here to suit the blast: a radius of 3
  // gives 21. The object is still switched off, so the change is in place before the first burst.
  Add(explosion, Sparks(palette::kGold, 16)).style.speed = radius * 7;
  return explosion;
}

Object& AddFire(Object& parent, float size, Vec3 at) {
  // The object that holds the flames is also the parent of the smoke, so switching the returned
  // object stops or starts both.
  Object& fire = Add(parent, Flames(size), at).Owner();
  // Smoke begins above the flames and scales with them: a size of 2 puts it 3 higher, with puffs
  // of 1.4.
  Add(fire, Smoke(palette::kSlate, size * 0.7F), {0, size * 1.5F, 0});
  return fire;
}

}  // namespace content::effects
