#pragma once

#include "enemies/kinds/enemy_projectiles.h"
#include "engine/animation/particles.h"
#include "engine/scene/template.h"
#include "player/weapons/bullet.h"

namespace content::projectiles {

/// The friends' shots. Every enemy can be hit at this height.
inline constexpr float kShotHeight = 1.8F;

engine::Template<game::Bullet> Tracer(engine::Color color, float size = 1);

/// Reaches about 13 units. It is unseen but for a few motes: the gun shows the `Jet`.
engine::Template<game::Bullet> Splash(game::SpecialType type);

/// A loop along z.
engine::ParticleStyle Jet(game::SpecialType type);

/// What a gun leaves at its muzzle: the flash and a casing, or the sound of a jet.
engine::Template<> Discharge(float size);
engine::Template<> Puff(game::SpecialType type);

/// The enemies' shots.
engine::Template<game::EnemyBullet> Glob(engine::Color color, float size);
engine::Template<game::EnemyBulletFireUp> FireBall(int damage);

}  // namespace content::projectiles
