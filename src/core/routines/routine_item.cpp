/*
 * Ties a routine to the component that runs it and links routines into chains. A started link runs
 * a wrapper that runs the link's routine, waits for its end and starts the next link.
 */
#include "core/routines/routine_item.h"

#include <stdexcept>

namespace game {

RoutineItem::RoutineItem(engine::Component& host, RoutineSource routine, bool start)
    : host(host), routine(std::move(routine)) {
  if (!this->routine) throw std::invalid_argument("a routine item needs a routine");
  if (start) RoutineItem::Start();
}

void RoutineItem::Start() {
  if (host) handle = host->StartRoutine(routine());
}

RoutineChainItem::Ptr RoutineChainItem::Create(engine::Component& host, RoutineSource routine, bool head) {
  Ptr link(new RoutineChainItem(RoutineItem(host, std::move(routine), false)));
  if (head) link->Start();
  return link;
}

void RoutineChainItem::Start() {
  if (host) handle = host->StartRoutine(Enumerator(shared_from_this()));
}

RoutineChainItem::Ptr RoutineChainItem::Then(const RoutineItem& next) {
  next.Stop();
  nextRoutine.reset(new RoutineChainItem(next));
  // The link back is weak, since two shared pointers would keep both links alive for good.
  nextRoutine->Inherit(shared_from_this());
  return nextRoutine;
}

// Taking the link by value makes the suspended coroutine its owner.
engine::Routine RoutineChainItem::Enumerator(Ptr link) {
  const engine::RoutineHandle run = link->host->StartRoutine(link->routine());
  co_await engine::EndOf{run};
  if (link->nextRoutine) link->nextRoutine->Start();
}

}  // namespace game
