/*
 * Passes a level's state on to its visible parts: objects, numbers, animators, effects and fades.
 * It remembers nothing, so whoever fades keeps the alpha and passes it in again.
 */
#include "core/helpers/showing.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particles.h"
#include "engine/scene/clock.h"
#include "engine/ui/text.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;

template <class T>
void Toggle(const Ref<T>& source, bool playing) {
  if (!source) return;
  if (playing) {
    source->Play();
  } else {
    source->Stop();
  }
}

}  // namespace

float FadeStep(float alpha, bool shown, float seconds, float lowest) {
  // The step is a share of the full range from 0 to 1: a 0.1 s frame of a 2 s fade moves alpha by
  // 0.05, so going from 1 down to a `lowest` of 0.5 takes only 1 s.
  const float step = engine::Clock::RealDelta() / seconds;
  return shown ? std::min(1.0F, alpha + step) : std::max(lowest, alpha - step);
}

void ShowFirst(const std::vector<Ref<Object>>& objects, int count) {
  for (int i = 0; i < count && i < std::ssize(objects); ++i) SetShown(objects[i], true);
}

void ShowNumber(const Ref<engine::Text>& label, int number) {
  if (label) label->SetNumber(number);
}

void ShowState(const Ref<engine::Animator>& animator, int state) {
  if (animator) animator->SetInt("state", state);
}

void SetPlaying(const Ref<engine::Particles>& particles, bool playing) { Toggle(particles, playing); }

void SetPlaying(const Ref<engine::ClipPlayer>& clip, bool playing) { Toggle(clip, playing); }

}  // namespace game
