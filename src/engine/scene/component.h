#pragma once

#include <array>
#include <functional>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

/// Where a type's hooks run among those of other types: lower runs earlier, equals in the order they came.
struct HookOrder {
  int start = 0;
  int frame = 0;  // Also the physics-step hook.
  int late = 0;
  int quit = 0;
};

/// A piece of behaviour on an object. The engine calls the hooks that a type overrides; a per-frame hook that it
/// does not override costs nothing.
class Component : public Entity {
 public:
  Object& Owner() const { return *owner_; }

  /// A component that is switched off gets no hooks but those of creation and destruction. Its routines go on.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  /// Enabled, on an active object, and past its enable hook.
  bool IsLive() const { return live_; }

  // Shorthands for the owner's operations.
  bool IsActive() const { return owner_->IsActive(); }
  void SetActive(bool active) const { owner_->SetActive(active); }
  Vec3 Position() const { return owner_->Position(); }
  Quat Rotation() const { return owner_->Rotation(); }

  /// The owner's component of that type, or null.
  template <class T>
  T* Sibling() const {
    return owner_->Get<T>();
  }

  /// Destroys this component alone, with the timing of `Object::Destroy`.
  void Remove(float delay = 0);

  /// Runs the routine up to its first wait. It ends when the object is deactivated. The handle is empty when the
  /// routine has already ended, or never started because the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Calls back after that much game time, also while the object is inactive, unless this component is gone.
  void CallLater(float seconds, std::function<void()> call);

 protected:
  Component() = default;

  virtual HookOrder Order() const { return {}; }

  /// The first time the object is active, inside the call that spawned or activated it.
  virtual void WhenCreated() {}
  virtual void WhenEnabled() {}

  /// Once, before the first per-frame hook.
  virtual void WhenStarted() {}

  /// A collider of this very object began or ceased to overlap `other`, and one of the two is a trigger.
  virtual void WhenEntered(Collider& /*other*/) {}
  virtual void WhenExited(Collider& /*other*/) {}

  virtual void WhenLayerChanged() {}
  virtual void WhenDisabled() {}

  /// Only after a creation hook. Whatever is destroyed along with it can still be reached.
  virtual void WhenDestroyed() {}

  virtual void WhenFocusLost() {}
  virtual void WhenQuitting() {}

 private:
  friend class Object;
  friend class Scheduler;
  friend class Stage;

  enum Pass { kStepPass, kFramePass, kLatePass, kPassCount };

  // These bodies take the component off their pass, which is why an override cannot call them.
  virtual void EachPhysicsStep() { idle_[kStepPass] = true; }
  virtual void EachFrame() { idle_[kFramePass] = true; }
  virtual void EachLateFrame() { idle_[kLatePass] = true; }

  void Create();
  void UpdateLiveness();

  Object* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool dying_ = false;
  std::array<bool, kPassCount> idle_{};
  std::array<bool, kPassCount> listed_{};
  std::uint32_t routine_epoch_ = 0;  // Routines of an earlier epoch are stopped.
};

}  // namespace engine
