#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/art/model.h"
#include "engine/scene/component.h"

namespace engine {
class Agent;
class Animator;
class MeshView;
class Particles;
}  // namespace engine

namespace game {
class FarmMonster;
}

/// Components that only show what the rules have decided.
namespace content {

/// Flashes a model and throws chips whenever its owner's health drops.
class Flinch : public engine::Component {
 public:
  /// Takes in the meshes that are below `model` by now.
  Flinch(Object& model, std::function<float()> health);

  engine::Ref<engine::Particles> chips;
  float flash_strength = 0.8F;  // Toward white.
  Color flash_tint;

 protected:
  void EachFrame() override;
  void Tint(Color tint);

 private:
  void WhenStarted() override { last_health_ = health_(); }
  void Paint() const;

  std::vector<engine::Ref<engine::MeshView>> views_;
  std::function<float()> health_;
  float last_health_ = 0;
  float flash_ = 0;  // From 1 at a hit down to 0.
  Color tint_;
};

/// Also shows frost and fire on an enemy, and lets his remains shrink away before they are removed.
class EnemyLooks final : public Flinch {
 public:
  EnemyLooks(Object& model, game::FarmMonster& monster);

  /// Hidden at his death.
  std::vector<engine::Ref<Object>> trappings;

 private:
  void EachFrame() override;
  engine::Routine Decay();
  void Flail() const;
  void WeighDown() const;

  engine::Ref<game::FarmMonster> monster_;
  engine::Ref<Object> model_;
  bool decaying_ = false;
};

/// Keeps a bool of an animator in step with something that the rules do not tell it.
class Signal final : public engine::Component {
 public:
  Signal(engine::Animator& animator, std::string parameter, std::function<bool()> source);

 private:
  void EachLateFrame() override;

  engine::Ref<engine::Animator> animator_;
  std::string parameter_;
  std::function<bool()> source_;
};

/// Signals "still" while the agent stands, for those whom the rules leave walking on the spot.
void SignalStillness(engine::Agent& agent, engine::Animator& animator);

/// Acts once, in the first frame in which the condition holds.
class Cue final : public engine::Component {
 public:
  Cue(std::function<bool()> condition, std::function<void()> action)
      : condition_(std::move(condition)), action_(std::move(action)) {}

 private:
  void EachFrame() override;

  std::function<bool()> condition_;
  std::function<void()> action_;
};

}  // namespace content
