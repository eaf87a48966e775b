/*
 * Runs the emitters through one system that lists those at work. Starting an emitter lists it, and
 * each emission then ages its particles before adding new ones. It stays listed while it emits or
 * has particles left, and its flag must agree with the list, or it would be advanced twice or not
 * at all.
 */
#include "engine/animation/particles.h"

#include "engine/scene/clock.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr std::size_t kMostPerEmitter = 400;

/// Evenly within `spread` degrees of the z axis.
Vec3 InCone(Random& random, float spread) {
  // Equal steps along z cover equal areas of a sphere, so an even z gives even directions. A
  // spread of 60 draws z from 0.5 to 1, and 180 from -1 to 1.
  const float z = random.Range(std::cos(Radians(spread)), 1.0F);
  const float around = random.Range(0.0F, 2 * kPi);
  const float across = std::sqrt(std::max(0.0F, 1 - z * z));
  return {across * std::cos(around), across * std::sin(around), z};
}

}  // namespace

class ParticleSystem final : public System {
 public:
  static ParticleSystem& Current() { return Engine::Current().Use<ParticleSystem>(); }

  void Schedule(Particles& emitter) {
    if (std::exchange(emitter.scheduled_, true)) return;
    // Each listing takes the next seed, so emitters of the same style do not move in step.
    emitter.random_ = Random(++started_);
    alive.emplace_back(emitter);
  }

  std::vector<Ref<Particles>> alive;

 private:
  void Emit() override {
    std::erase_if(alive, [](const Ref<Particles>& emitter) {
      if (!emitter) return true;
      emitter->Advance(Clock::Delta());
      // Clearing the flag as the emitter leaves the list lets a later start list it again.
      emitter->scheduled_ = emitter->emitting_ || !emitter->particles_.empty();
      return !emitter->scheduled_;
    });
  }

  std::uint64_t started_ = 0;
};

const std::vector<Ref<Particles>>& Particles::AllAlive() { return ParticleSystem::Current().alive; }

void Particles::Play() {
  for (Particles* emitter : Owner().GetAllInTree<Particles>()) emitter->Start();
}

void Particles::Stop() {
  for (Particles* emitter : Owner().GetAllInTree<Particles>()) {
    emitter->emitting_ = false;
    emitter->owed_ = 0;
  }
}

bool Particles::IsAlive() const {
  return std::ranges::any_of(Owner().GetAllInTree<Particles>(), [](const Particles* emitter) {
    return emitter->emitting_ || !emitter->particles_.empty();
  });
}

void Particles::WhenEnabled() {
  if (style.play_on_enable) Start();
}

void Particles::WhenDisabled() {
  emitting_ = false;
  particles_.clear();
}

/// The burst waits for the frame's emission, by when whoever spawned the emitter has placed it.
void Particles::Start() {
  if (!IsActive() || !IsEnabled() || (emitting_ && style.loop)) return;
  emitting_ = true;
  elapsed_ = 0;
  // Set rather than added to, so a restart drops any fraction left over from the last run.
  owed_ = static_cast<float>(style.burst);
  ParticleSystem::Current().Schedule(*this);
}

void Particles::Emit() {
  // A birth refused here is lost, not put off, since the caller counts it as paid.
  if (particles_.size() >= kMostPerEmitter) return;
  const Transform& world = Owner().World();
  const float scale = std::abs(world.scale.y);
  const auto varied = [this](float value) { return value * (1 + random_.Range(-style.variety, style.variety)); };

  Particle& particle = particles_.emplace_back();
  particle.position = world.position + random_.InsideUnitSphere() * style.radius * scale;
  particle.velocity = world.rotation * LookRotation(style.direction) * InCone(random_, style.spread);
  particle.velocity *= varied(style.speed) * scale;
  particle.spin_axis = InCone(random_, 180);
  particle.rotation = AngleAxis(random_.Range(0.0F, 360.0F), particle.spin_axis);
  particle.life = varied(style.life);
  // Kept with the particle, so that its share of variety and the emitter's scale at birth last
  // while its size changes.
  particle.scale = varied(scale);
  particle.size = style.size * particle.scale;
  particle.color = style.color;
}

void Particles::Advance(float seconds) {
  // Goes before the ageing, so the age stays below the life and t below 1 in the loop.
  std::erase_if(particles_, [&](const Particle& particle) { return particle.age + seconds >= particle.life; });
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // Dividing slows a particle without ever turning it back, however long the frame: a drag of 2
    // over half a second halves the velocity.
    particle.velocity = (particle.velocity - kUp * style.gravity * seconds) / (1 + style.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation = AngleAxis(style.spin * seconds, particle.spin_axis) * particle.rotation;
    const float t = particle.age / particle.life;
    particle.size = Lerp(style.size, style.end_size, t * t) * particle.scale;
    particle.color = Lerp(style.color, style.end_color, t);
  }

  if (!emitting_) return;
  // Fractions carry over between frames: 30 a second over 1/60 second owes 0.5, so one is born
  // every second frame. Without a loop, the last frame counts only up to the duration.
  owed_ += style.rate * (style.loop ? seconds : std::min(seconds, style.duration - elapsed_));
  for (; owed_ >= 1; --owed_) Emit();
  elapsed_ += seconds;
  // With a rate of 0 and no loop, the burst is all there is, and emission ends in the same call.
  emitting_ = style.loop || (style.rate > 0 && elapsed_ < style.duration);
}

}  // namespace engine
