#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace engine {

enum class ParticleShape { kCube, kBall, kShard };

struct ParticleStyle {
  /// So many at once when it starts, then so many a second for `duration` seconds, or for ever in a loop.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;
  bool play_on_enable = true;

  float life = 0.6F;
  float speed = 4;

  /// The axis of the cone that they leave in, local to the object, and its half angle: 180 is every way.
  Vec3 direction = kUp;
  float spread = 180;

  /// They start within this distance of the object.
  float radius = 0;

  /// Downward, in units a second squared; smoke takes a negative one.
  float gravity = 0;
  float drag = 0;

  /// At birth and at death.
  float size = 0.3F;
  float end_size = 0;
  Color color = kWhite;
  Color end_color = color;

  float spin = 180;  // Degrees a second.

  /// Life, speed and size differ by up to this share either way.
  float variety = 0.3F;

  ParticleShape shape = ParticleShape::kCube;

  /// Drawn at full brightness, as fire and sparks are.
  bool glows = false;
};

/// In the world: once born, it no longer follows its emitter.
struct Particle {
  Vec3 position;
  Quat rotation;
  float size = 0;
  Color color;

  Vec3 velocity;
  Vec3 spin_axis;
  float age = 0;
  float life = 0;
  float scale = 1;
};

/// An emitter. Its particles vanish when it is switched off. It draws on a generator of its own.
class Particles final : public Component {
 public:
  explicit Particles(const ParticleStyle& particle_style = {}) : style(particle_style) {}

  ParticleStyle style;

  /// These three take in the emitters of the descendants. Playing a loop that already runs changes nothing;
  /// stopping lets the particles live out their time.
  void Play();
  void Stop();
  bool IsAlive() const;

  bool IsEmitting() const { return emitting_; }
  const std::vector<Particle>& Live() const { return particles_; }

  /// The emitters that may have particles, for drawing. One that is gone reads as empty.
  static const std::vector<Ref<Particles>>& AllAlive();

 private:
  friend class ParticleSystem;

  void WhenEnabled() override;
  void WhenDisabled() override;

  void Start();
  void Advance(float seconds);
  void Emit();

  std::vector<Particle> particles_;
  Random random_;
  float elapsed_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
  bool scheduled_ = false;
};

}  // namespace engine
