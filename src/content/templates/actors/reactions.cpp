/*
 * Polls the state of actors frame by frame and turns it into flashes, tints, animator bools and a
 * death sequence. Flinch compares health with the last frame's and repaints its meshes; EnemyLooks
 * runs that first, then picks a tint and starts Decay once the monster is marked destroyed. Signal
 * copies a condition into an animator in the late update, and Cue switches itself off when it
 * fires.
 */
#include "content/templates/actors/reactions.h"

#include "content/art/effects.h"
#include "enemies/kinds/farm_monster.h"
#include "engine/animation/animator.h"
#include "engine/graphics/mesh_view.h"
#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "engine/scene/clock.h"

namespace content {
namespace {

constexpr float kFlashSeconds = 0.14F;
constexpr Color kFrozen{0.55F, 0.85F, 1.35F};
constexpr Color kScorched{1.15F, 0.7F, 0.5F};

// People are twice life size here, so under plain gravity a ragdoll would seem to float.
constexpr float kExtraGravity = 9;
constexpr float kFlailSpin = 14;

// The rules lay his remains to rest after a while, and remove them a little later.
constexpr float kShrinkSeconds = 0.3F;

bool IsShown(const engine::Ref<engine::Particles>& effect) { return effect && effect->IsActive(); }

}  // namespace

Flinch::Flinch(Object& model, std::function<float()> health) : health_(std::move(health)) {
  for (engine::MeshView* view : model.GetAllInTree<engine::MeshView>()) views_.emplace_back(view);
}

void Flinch::EachFrame() {
  const float health = health_();
  // The exchange stores the new health even when nothing was lost, so healing raises the mark that
  // the next drop is measured from. From 10 to 7 flashes; from 7 to 9 does not.
  if (health < std::exchange(last_health_, health)) {
    flash_ = 1;
    if (chips) chips->Play();
  } else if (flash_ > 0) {
    // Fades from 1 to 0 in 0.14 seconds by the real clock. The step that reaches 0 is still
    // painted, so the early return below leaves the plain tint behind.
    flash_ = std::max(0.0F, flash_ - engine::Clock::RealDelta() / kFlashSeconds);
  } else {
    return;
  }
  Paint();
}

void Flinch::Paint() const {
  for (const auto& view : views_) {
    view->flash = flash_ * flash_strength;
    // A full flash shows tint_ * flash_tint, and a spent one tint_ alone, so frost or fire stays
    // visible under a hit.
    view->tint = engine::Lerp(tint_, tint_ * flash_tint, flash_);
  }
}

void Flinch::Tint(Color tint) {
  // Called each frame by EnemyLooks, so it repaints only on a change of tint.
  if (std::exchange(tint_, tint) != tint) Paint();
}

EnemyLooks::EnemyLooks(Object& model, game::FarmMonster& monster)
    : Flinch(model, [&monster] { return static_cast<float>(monster.CurHp); }), monster_(monster), model_(model) {}

void EnemyLooks::EachFrame() {
  if (!monster_) return;
  Flinch::EachFrame();
  // Frost wins when both effects are showing.
  Tint(IsShown(monster_->FrozenParticle) ? kFrozen : IsShown(monster_->FireParticle) ? kScorched : engine::kWhite);
  // The exchange runs only once IsDestroy is set, and lets a single Decay start however long the
  // flag stays up.
  if (monster_->IsDestroy && !std::exchange(decaying_, true)) StartRoutine(Decay());
}

void EnemyLooks::Flail() const {
  // Seeded by the distance from the world's origin in thousandths, so a death at the same spot
  // flails the same way.
  engine::Random random(static_cast<std::uint64_t>(engine::Length(Position()) * 1000));
  for (const auto& limb : monster_->Parts) {
    limb->SetAngularVelocity(random.InsideUnitSphere() * kFlailSpin);
  }
}

void EnemyLooks::WeighDown() const {
  for (const auto& limb : monster_->Parts) {
    limb->SetVelocity(limb->Velocity() - engine::kUp * kExtraGravity * engine::Clock::Delta());
  }
}

engine::Routine EnemyLooks::Decay() {
  for (const auto& trapping : trappings) trapping->SetActive(false);
  Flail();
  const float size = model_->LocalScale().y;
  effects::Add(Owner(), effects::Ghost(size), engine::kUp * 2.0F * size);
  // The monster may be gone before the time is up, and WeighDown reads its parts, so the loop
  // checks the reference on every pass.
  for (float lying = 0; lying < game::FarmMonster::kLyingSeconds && monster_; lying += engine::Clock::Delta()) {
    WeighDown();
    co_await engine::NextFrame{};
  }

  // The pieces may have been flung away from the owner, so the dust rises where the first of them
  // lies now.
  const Vec3 trunk = Owner().ToLocal(model_->Children().front()->Position());
  effects::Add(Owner(), effects::Dust(size, 6), trunk);
  // The starting scales are kept because each step multiplies them anew by 1 - t; scaling the
  // current values would compound. At 0.1 seconds a frame the factors are 2/3, 1/3 and 0.
  std::vector<Vec3> scales;
  for (const auto& piece : model_->Children()) scales.push_back(piece->LocalScale());
  for (float t = 0; t < 1;) {
    t = std::min(t + engine::Clock::Delta() / kShrinkSeconds, 1.0F);
    for (std::size_t i = 0; i < scales.size(); ++i) model_->Children()[i]->SetLocalScale(scales[i] * (1 - t));
    co_await engine::NextFrame{};
  }
}

Signal::Signal(engine::Animator& animator, std::string parameter, std::function<bool()> source)
    : animator_(animator), parameter_(std::move(parameter)), source_(std::move(source)) {}

void Signal::EachLateFrame() { animator_->SetBool(parameter_, source_()); }

void SignalStillness(engine::Agent& agent, engine::Animator& animator) {
  agent.Owner().Add<Signal>(animator, "still", [&agent] { return agent.Velocity() == engine::kZero; });
}

void Cue::EachFrame() {
  if (!condition_()) return;
  // Disabled before acting, so the condition is not polled again unless something enables the cue
  // once more.
  SetEnabled(false);
  action_();
}

}  // namespace content
