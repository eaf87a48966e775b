#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine {

class Rig;

/// What `Animator` and `ClipPlayer` share. Switched off, they leave the limbs as they are.
class Animated : public Component {
 public:
  ~Animated() override;

  /// Goes on while game time stands.
  bool real_time = false;

  /// Multiplies the pace of every clip.
  float speed = 1;

  /// Binds an event of the clips. An event that nobody has bound is passed over.
  void On(std::string event, std::function<void()> call);

  /// Calls a method of a component for as long as that exists.
  template <class Receiver, class Base>
  void On(std::string event, Receiver& receiver, void (Base::*method)()) {
    On(std::move(event), [target = Ref<Receiver>(receiver), method] {
      if (target) (target.Get()->*method)();
    });
  }

 protected:
  Animated();

  void WhenEnabled() override;

  Rig& Limbs();

  /// Raises the events from `from` up to `to`, both counted in passes.
  void RaiseEvents(const Clip& clip, float from, float to);

 private:
  friend class AnimationSystem;

  virtual void Advance(float seconds) = 0;

  std::unique_ptr<Rig> rig_;
  std::vector<std::pair<std::string, std::function<void()>>> bindings_;
  bool scheduled_ = false;
};

}  // namespace engine
