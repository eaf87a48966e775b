#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace game {

/// A routine that has not been started: each call makes a fresh run of it.
using RoutineSource = std::function<engine::Routine()>;

/// A routine and the component that runs it. Dropping the item does not stop the routine.
class RoutineItem {
 public:
  RoutineItem(engine::Component& host, RoutineSource routine, bool start);
  RoutineItem(RoutineItem&&) = default;
  RoutineItem& operator=(RoutineItem&&) = default;
  virtual ~RoutineItem() = default;

  /// The copy has not been started.
  RoutineItem(const RoutineItem& item) : host(item.host), routine(item.routine) {}

  /// Does nothing once the host is gone.
  virtual void Start();
  void Stop() const { engine::RoutineHandle(handle).Stop(); }
  const engine::RoutineHandle& Handle() const { return handle; }

 protected:
  engine::Ref<engine::Component> host;
  RoutineSource routine;
  engine::RoutineHandle handle;
};

/// A routine that starts its successor when it ends. Stopping it keeps the successors from starting.
class RoutineChainItem : public RoutineItem, public std::enable_shared_from_this<RoutineChainItem> {
 public:
  using Ptr = std::shared_ptr<RoutineChainItem>;

  /// A running link keeps itself and its successors alive, so links are always shared. Only a head starts at once.
  static Ptr Create(engine::Component& host, RoutineSource routine, bool head);

  void Start() override;

  /// Makes a copy of `next`, which it stops, the successor, and returns that copy for the next `Then`.
  Ptr Then(const RoutineItem& next);

  void Inherit(const Ptr& parrent) { parrentRoutine = parrent; }
  Ptr ParrentRoutine() const { return parrentRoutine.lock(); }

 private:
  explicit RoutineChainItem(const RoutineItem& item) : RoutineItem(item) {}

  static engine::Routine Enumerator(Ptr link);

  Ptr nextRoutine;
  std::weak_ptr<RoutineChainItem> parrentRoutine;
};

}  // namespace game
