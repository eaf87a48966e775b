/*
 * Advances the enabled animations once per frame and raises the events of their clips. Being
 * enabled puts an Animated on the AnimationSystem's list, which calls its Advance with game time
 * or real time until it is switched off or gone. The scheduled_ flag says whether it is listed, so
 * switching off and on within a frame adds no second entry.
 */
#include "engine/animation/animated.h"

#include "engine/animation/rig.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/guard.h"

namespace engine {

class AnimationSystem final : public System {
 public:
  void Schedule(Animated& animated) {
    if (!std::exchange(animated.scheduled_, true)) all_.emplace_back(animated);
  }

 private:
  void Animate() override {
    std::erase_if(all_, [](const Ref<Animated>& animated) {
      if (animated) animated->scheduled_ = animated->IsLive();
      return !animated || !animated->scheduled_;
    });
    // By index, since an event may add to the list.
    for (std::size_t i = 0; i < all_.size(); ++i) {
      Animated& animated = *all_[i];
      // An event raised earlier in this loop may have switched this one off.
      if (animated.IsLive()) animated.Advance(animated.real_time ? Clock::RealDelta() : Clock::Delta());
    }
  }

  std::vector<Ref<Animated>> all_;
};

Animated::Animated() = default;

// Defined here, where Rig is complete, as the unique_ptr to it needs.
Animated::~Animated() = default;

void Animated::On(std::string event, std::function<void()> call) {
  bindings_.emplace_back(std::move(event), std::move(call));
}

void Animated::WhenEnabled() { Engine::Current().Use<AnimationSystem>().Schedule(*this); }

Rig& Animated::Limbs() {
  if (!rig_) rig_ = std::make_unique<Rig>(Owner());
  return *rig_;
}

// For a stretch from 0.8 to 1.3, a marker at 0.25 is skipped in pass 0 and raised in pass 1, at
// 1.25; a marker at 0 is raised at 1.
void Animated::RaiseEvents(const Clip& clip, float from, float to) {
  if (clip.Markers().empty()) return;
  for (float pass = std::floor(from); pass < to; ++pass) {
    for (const Clip::Marker& marker : clip.Markers()) {
      // An event at the very start belongs to the first stretch of its pass; any other to the stretch that reaches it.
      const float at = pass + marker.at;
      if (marker.at == 0 ? at < from : at <= from || at > to) continue;
      for (std::size_t i = 0; i < bindings_.size() && IsLive(); ++i) {
        // Called through a copy, since the call may bind more events and so move the vector's
        // elements.
        if (bindings_[i].first == marker.event) Guard(this, std::function(bindings_[i].second));
      }
    }
  }
}

}  // namespace engine
