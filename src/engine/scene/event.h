#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/guard.h"
#include "engine/scene/ref.h"

namespace engine {

namespace detail {

/// The bookkeeping that events of every signature share.
class EventBase {
 public:
  bool HasListeners() const;
  void Clear() { listeners_.clear(); }

 protected:
  using MethodBytes = std::array<char, 2 * sizeof(void*)>;

  struct Listener {
    const void* receiver = nullptr;
    MethodBytes method{};
    bool mortal = false;  // Lives only as long as `owner`.
    SlotId owner;
    std::shared_ptr<const void> call;

    bool Gone() const { return mortal && !Resolve(owner); }
  };

  template <class Receiver, class Method>
  static Listener Identify(Receiver* receiver, Method method) {
    static_assert(sizeof method <= sizeof(MethodBytes));
    Listener listener;
    std::memcpy(listener.method.data(), &method, sizeof method);
    if constexpr (std::is_base_of_v<Entity, Receiver>) {
      listener.receiver = static_cast<const Entity*>(receiver);
      listener.mortal = true;
      listener.owner = receiver->Slot();
    } else {
      listener.receiver = receiver;
    }
    return listener;
  }

  void Append(Listener listener, std::shared_ptr<const void> call);
  void RemoveLast(const Listener& like);
  std::vector<Listener> Snapshot();

 private:
  std::vector<Listener> listeners_;
};

}  // namespace detail

/// Calls its listeners in order of subscription, over a snapshot: one added or removed during a raise takes effect
/// at the next. Adding twice calls twice. A listener whose component is gone is dropped.
template <class... Args>
class Event : public detail::EventBase {
 public:
  using Callback = std::function<void(Args...)>;

  /// A receiver that is not a component has to outlive its subscription.
  template <class Receiver, class Result, class Base, class... Params>
  void Add(Receiver* receiver, Result (Base::*method)(Params...)) {
    Append(Identify(receiver, method), Share([receiver, method](Args... args) { (receiver->*method)(args...); }));
  }

  /// Listens for as long as `owner` exists.
  void Add(const Entity& owner, Callback callback) { Append(Identify(&owner, 0), Share(std::move(callback))); }

  /// Listens for as long as the event exists.
  void Add(Callback callback) { Append({}, Share(std::move(callback))); }

  /// Takes one subscription off, the latest.
  template <class Receiver, class Result, class Base, class... Params>
  void Remove(Receiver* receiver, Result (Base::*method)(Params...)) {
    RemoveLast(Identify(receiver, method));
  }

  void Raise(Args... args) {
    for (const Listener& listener : Snapshot()) {
      if (listener.Gone()) continue;
      Guard(detail::Resolve(listener.owner), [&] { (*static_cast<const Callback*>(listener.call.get()))(args...); });
    }
  }

 private:
  static std::shared_ptr<const void> Share(Callback callback) {
    return std::make_shared<Callback>(std::move(callback));
  }
};

}  // namespace engine
