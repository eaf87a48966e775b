/*
 * Scenes are built by registered builders and hung under one top object, which owns everything
 * live. Requests to load, unload, start or destroy go into lists that the parts of a frame work
 * off later, so a hook can ask for any of these while another list is being walked. A component
 * passes from the start list to the lists of its per-frame passes, and drops out of those when it
 * is no longer live. The lists hold `Ref`s, which turn null when their target goes, so they are
 * tested again before use.
 */
#include "engine/scene/stage.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/guard.h"

namespace engine {

// The top has no parent and does not pass through `Attach`, so it is made active by hand.
Stage::Stage() {
  top_.active_ = true;
  top_.scene_root_ = true;
}

Stage& Stage::Current() { return *Engine::Current().stage_; }

void Stage::Register(std::string name, Builder build) { builders_[std::move(name)] = std::move(build); }

void Stage::RequestLoad(const std::string& name) {
  // Checked here so that the caller gets the exception, not the later frame that runs the load.
  if (!builders_.contains(name)) throw std::invalid_argument("there is no scene named " + name);
  loads_.push_back(name);
}

Object* Stage::Root(const std::string& name) {
  for (const auto& child : top_.children_) {
    // Two loaded scenes may share a name; the earlier child wins. Plain objects directly under the
    // top are passed over.
    if (child->scene_root_ && child->Name() == name) return child.get();
  }
  return nullptr;
}

Object& Stage::ActiveRoot() { return active_root_ ? *active_root_ : top_; }

Object& Stage::Attach(std::unique_ptr<Object> object, Object& parent) {
  // The reference is to the heap object, so it stays valid when `children_` grows.
  Object& attached = *parent.children_.emplace_back(std::move(object));
  attached.parent_ = &parent;
  attached.Invalidate();
  attached.UpdateActivity();
  return attached;
}

void Stage::ChangeScenes() {
  // Each list is taken out before it is walked, so what a hook adds to it meanwhile waits for the
  // next call. Unloads come first, so a scene that is unloaded and loaded in one frame is not
  // there twice. An unknown name gives a null root, which `Destroy` skips.
  for (const std::string& name : std::exchange(unloads_, {})) Destroy({Root(name)}, {});
  for (const std::string& name : std::exchange(loads_, {})) Load(name);
  // Comes last so that it can name a scene loaded just above. If there is no such root,
  // `ActiveRoot` falls back to the top.
  if (!next_active_.empty()) active_root_ = Root(std::exchange(next_active_, {}));
}

void Stage::Load(const std::string& name) {
  auto root = std::make_unique<Object>(name);
  root->scene_root_ = true;
  builders_.at(name)(*root);

  // The new scene is the active one while its hooks run, so what they spawn without a parent lands
  // in it. Afterwards the previous one is restored, unless there was none or it is gone; then the
  // new scene stays active.
  const Ref<Object> previous = std::exchange(active_root_, *root);
  Attach(std::move(root), top_);
  on_loaded_.Raise(name);
  RunStartHooks();
  if (previous) active_root_ = previous;
}

// Called twice on the way in: before the start hook it only queues that hook, and `RunStartHooks`
// calls it again to join the passes.
void Stage::Enlist(Component& component) {
  const HookOrder order = component.Order();
  if (!component.started_) {
    starting_.push_back({order.start, component});
    return;
  }
  for (int pass = 0; pass < Component::kPassCount; ++pass) {
    // `listed_` keeps a component from being in a pass twice when it is switched off and on again
    // between two runs.
    if (component.idle_[pass] || std::exchange(component.listed_[pass], true)) continue;
    passes_[pass].joining.push_back({pass == Component::kLatePass ? order.late : order.frame, component});
  }
}

void Stage::RunStartHooks() {
  // Start hooks may bring in further components. Those form the next batch, sorted among
  // themselves, until a batch adds none.
  while (!starting_.empty()) {
    std::vector<Listing> batch = std::exchange(starting_, {});
    std::ranges::stable_sort(batch, {}, &Listing::order);
    for (const Listing& listing : batch) {
      Component* component = listing.component.Get();
      // A component that is not live leaves the queue with `started_` still false, so it can be
      // enlisted again. One that was queued twice starts once.
      if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
      Guard(component, [&] { component->WhenStarted(); });
      Enlist(*component);
    }
  }
}

void Stage::RunPass(Component::Pass pass, Hook hook) {
  RunStartHooks();
  auto& [current, joining] = passes_[pass];
  // Newcomers wait in `joining` because adding to `current` during the loop below would invalidate
  // its iterators. On equal order the older listing stays ahead: 0, 5 joined by 5, -1 gives -1, 0,
  // old 5, new 5.
  if (!joining.empty()) {
    std::ranges::stable_sort(joining, {}, &Listing::order);
    const auto middle = current.insert(current.end(), joining.begin(), joining.end());
    std::ranges::inplace_merge(current, middle, {}, &Listing::order);
    joining.clear();
  }

  // Closes the gaps in place. `kept` does not overtake the listing being read: if B drops out of
  // A, B, C, then C moves to index 1 and the size becomes 2.
  std::size_t kept = 0;
  for (const Listing& listing : current) {
    Component* component = listing.component.Get();
    if (!component) continue;
    if (component->live_) Guard(component, [&] { (component->*hook)(); });
    // Read after the hook, which may have changed either flag. Clearing `listed_` lets a later
    // `Enlist` add the component again.
    component->listed_[pass] = component->live_ && !component->idle_[pass];
    if (component->listed_[pass]) current[kept++] = listing;
  }
  current.resize(kept);
}

void Stage::Broadcast(Hook hook) {
  std::vector<Component*> all = top_.GetAllInTree<Component>();
  std::ranges::stable_sort(all, {}, [](const Component* component) { return component->Order().quit; });
  for (Component* component : all) {
    if (component->created_) Guard(component, [&] { (component->*hook)(); });
  }
}

void Stage::Doom(Object& object, float delay) {
  // An earlier mark survives a later call with a longer delay.
  object.doomed_ = object.doomed_ || delay <= 0;
  // The tolerance keeps rounding from costing an extra frame: half a second from 10 is due at
  // 10.499999.
  sentences_.push_back({object, nullptr, Clock::Now() + delay - kTimeTolerance});
}

void Stage::Doom(Component& component, float delay) {
  sentences_.push_back({nullptr, component, Clock::Now() + delay - kTimeTolerance});
}

void Stage::MarkDoomed() {
  const double now = Clock::Now();
  for (const Sentence& sentence : sentences_) {
    // Only marks the object; the sentence stays listed until `DestroyDue` carries it out.
    if (sentence.due <= now && sentence.object) sentence.object->doomed_ = true;
  }
}

void Stage::DestroyDue() {
  const double now = Clock::Now();
  // A destroy hook may sentence more.
  while (true) {
    std::vector<Ref<Object>> objects;
    std::vector<Ref<Component>> components;
    // Targets are collected first and destroyed after, since a destroy hook may add to
    // `sentences_`. A sentence that is not yet due is dropped if its target is already gone.
    std::erase_if(sentences_, [&](const Sentence& sentence) {
      if (sentence.due > now) return !sentence.object && !sentence.component;
      if (sentence.object) objects.push_back(sentence.object);
      if (sentence.component) components.push_back(sentence.component);
      return true;
    });
    if (objects.empty() && components.empty()) return;
    Destroy(objects, components);
  }
}

void Stage::DestroyAll() {
  // Destroy hooks may put new objects under the top, hence the loop.
  while (!top_.children_.empty()) {
    std::vector<Ref<Object>> objects;
    for (const auto& child : top_.children_) objects.emplace_back(*child);
    Destroy(objects, {});
  }
}

std::vector<Component*> Stage::Condemn(const std::vector<Ref<Object>>& objects,
                                       const std::vector<Ref<Component>>& components) {
  std::vector<Ref<Component>> affected = components;
  for (const Ref<Object>& object : objects) {
    if (!object) continue;
    object->doomed_ = true;
    object->active_self_ = false;
    object->SpreadActivity(false, affected);
    for (Component* component : object->GetAllInTree<Component>()) affected.emplace_back(component);
  }
  std::vector<Component*> condemned;
  for (const Ref<Component>& component : affected) {
    // A component can be gathered more than once, by itself and through its tree. The flag lets it
    // through the first time, so a repeated call returns only newcomers.
    if (!std::exchange(component->dying_, true)) condemned.push_back(component.Get());
  }
  return condemned;
}

void Stage::Destroy(const std::vector<Ref<Object>>& objects, const std::vector<Ref<Component>>& components) {
  // A hook may move more into the dying trees, and those need their hooks too.
  for (auto dying = Condemn(objects, components); !dying.empty(); dying = Condemn(objects, components)) {
    // The whole batch is updated before its first destroy hook runs. Memory is freed only after
    // the loop, so these hooks can still reach one another.
    for (Component* component : dying) component->UpdateLiveness();
    for (Component* component : dying) {
      if (component->created_) Guard(component, [&] { component->WhenDestroyed(); });
    }
  }
  for (const Ref<Component>& component : components) {
    const Component* target = component.Get();
    if (target) std::erase_if(target->owner_->components_, [target](const auto& own) { return own.get() == target; });
  }
  for (const Ref<Object>& object : objects) {
    // Releasing a parent may already have taken a listed child with it, whose `Ref` is then null.
    if (object && object->parent_) object->parent_->Release(*object);
  }
}

}  // namespace engine
