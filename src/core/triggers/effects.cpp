/*
 * Plays the animators, clips and particles bound in the scene, either when an element is activated
 * or when one of the EventPlayEffects handlers is called.
 */
#include "core/triggers/effects.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particles.h"

namespace game {

void TriggerAnimator::Act() { Animator->SetTrigger(TriggerName); }

void TriggerLegacyAnimation::Act() {
  for (const auto& animation : Animations) animation->Play();
}

void TriggerEffects::Act() {
  for (const auto& effect : Effects) effect->Play();
}

void EventPlayEffects::PlayEffects() {
  for (const auto& effect : Effects) {
    // HideEffects leaves these objects inactive, so they are switched on again before playing.
    effect->SetActive(true);
    effect->Play();
  }
}

void EventPlayEffects::StopEffects() {
  for (const auto& effect : Effects) effect->Stop();
}

void EventPlayEffects::HideEffects() {
  for (const auto& effect : Effects) effect->SetActive(false);
}

}  // namespace game
