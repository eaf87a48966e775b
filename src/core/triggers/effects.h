/*
 * Elements that turn one activation into an animator trigger, clips or particles, by way of the
 * Act that Activate calls. EventPlayEffects stands apart from that path: it is no TriggerElement,
 * and its handlers are called directly.
 */
#pragma once

#include <string>

#include "core/triggers/trigger_element.h"

namespace engine {
class Animator;
class ClipPlayer;
class Particles;
}  // namespace engine

namespace game {

class TriggerAnimator : public TriggerElement {
 public:
  std::string TriggerName;
  engine::Ref<engine::Animator> Animator;

 private:
  void Act() override;
};

class TriggerLegacyAnimation : public TriggerElement {
 public:
  std::vector<engine::Ref<engine::ClipPlayer>> Animations;

 private:
  void Act() override;
};

class TriggerEffects : public TriggerElement {
 public:
  std::vector<engine::Ref<engine::Particles>> Effects;

 private:
  void Act() override;
};

/// Handlers for a scene to bind, to animation events for instance.
class EventPlayEffects : public GameElement {
 public:
  std::vector<engine::Ref<engine::Particles>> Effects;

  // Also makes the effects' objects active, so it works after HideEffects; StopEffects leaves them
  // active.
  void PlayEffects();
  void StopEffects();
  void HideEffects();
};

}  // namespace game
