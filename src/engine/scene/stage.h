#pragma once

#include <array>
#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace engine {

/// The engine's side of the scenes: it owns every live object and calls the hooks.
class Stage {
 public:
  Stage();

  static Stage& Current();

  Object& Top() { return top_; }
  Scheduler& Timers() { return scheduler_; }
  Event<const std::string&>& OnLoaded() { return on_loaded_; }

  void Register(std::string name, Builder build);
  void RequestLoad(const std::string& name);
  void RequestUnload(const std::string& name) { unloads_.push_back(name); }
  void RequestActive(const std::string& name) { next_active_ = name; }
  Object* Root(const std::string& name);
  Object& ActiveRoot();

  /// Wakes a dormant tree as the last child of `parent`.
  static Object& Attach(std::unique_ptr<Object> object, Object& parent);

  /// A component has become live and wants its start or per-frame hooks.
  void Enlist(Component& component);

  void Doom(Object& object, float delay);
  void Doom(Component& component, float delay);

  /// Keeps the first `FatalError` that left a hook, until `ThrowIfHalted` finds no hook on the stack.
  void Halt(const std::exception_ptr& error) {
    if (!halted_by_) halted_by_ = error;
  }
  void ThrowIfHalted() {
    if (halted_by_) std::rethrow_exception(std::exchange(halted_by_, nullptr));
  }

  // The parts of a frame.
  void MarkDoomed();
  void ChangeScenes();
  void RunStepHooks() { RunPass(Component::kStepPass, &Component::EachPhysicsStep); }
  void RunFrameHooks() { RunPass(Component::kFramePass, &Component::EachFrame); }
  void RunLateHooks() { RunPass(Component::kLatePass, &Component::EachLateFrame); }
  void DestroyDue();

  void LoseFocus() { Broadcast(&Component::WhenFocusLost); }
  void Quit() { Broadcast(&Component::WhenQuitting); }
  void DestroyAll();

 private:
  using Hook = void (Component::*)();

  struct Listing {
    int order;
    Ref<Component> component;
  };

  struct PassList {
    std::vector<Listing> current;  // Sorted by order.
    std::vector<Listing> joining;
  };

  struct Sentence {
    Ref<Object> object;
    Ref<Component> component;
    double due;
  };

  void Load(const std::string& name);
  void RunStartHooks();
  void RunPass(Component::Pass pass, Hook hook);
  void Broadcast(Hook hook);

  /// Deactivates the objects and returns the components, theirs included, that were not dying before.
  static std::vector<Component*> Condemn(const std::vector<Ref<Object>>& objects,
                                         const std::vector<Ref<Component>>& components);
  static void Destroy(const std::vector<Ref<Object>>& objects, const std::vector<Ref<Component>>& components);

  Object top_{"Top"};
  Ref<Object> active_root_;
  std::string next_active_;
  std::map<std::string, Builder> builders_;
  std::vector<std::string> loads_;
  std::vector<std::string> unloads_;
  Event<const std::string&> on_loaded_;

  Scheduler scheduler_;
  std::vector<Listing> starting_;
  std::array<PassList, Component::kPassCount> passes_;
  std::vector<Sentence> sentences_;
  std::exception_ptr halted_by_;
};

}  // namespace engine
