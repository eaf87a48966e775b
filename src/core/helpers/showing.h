#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class ClipPlayer;
class Particles;
class Text;
}  // namespace engine

namespace game {

// A level may leave out any decoration, so each of these does nothing for an empty reference.

/// Switches an object, or the object of a component.
template <class T>
void SetShown(const engine::Ref<T>& target, bool shown) {
  if (target) target->SetActive(shown);
}

template <class T>
void SetShown(const std::vector<engine::Ref<T>>& targets, bool shown) {
  for (const engine::Ref<T>& target : targets) SetShown(target, shown);
}

/// Shows the first `count` and leaves the rest as they are.
void ShowFirst(const std::vector<engine::Ref<engine::Object>>& objects, int count);

void ShowNumber(const engine::Ref<engine::Text>& label, int number);

/// Sets the integer parameter "state".
void ShowState(const engine::Ref<engine::Animator>& animator, int state);

/// One frame's step of a fade that takes `seconds` of real time, from `alpha` toward 1 while shown and toward
/// `lowest` otherwise.
float FadeStep(float alpha, bool shown, float seconds, float lowest = 0);

void SetPlaying(const engine::Ref<engine::Particles>& particles, bool playing);
void SetPlaying(const engine::Ref<engine::ClipPlayer>& clip, bool playing);

}  // namespace game
