/*
 * Keeps listeners in the order they were added. Those that are gone are swept out when the list is
 * full or a snapshot is taken.
 */
#include "engine/scene/event.h"

#include <algorithm>

namespace engine::detail {

bool EventBase::HasListeners() const { return !std::ranges::all_of(listeners_, &Listener::Gone); }

void EventBase::Append(Listener listener, std::shared_ptr<const void> call) {
  // An event that is never raised must not hoard the listeners of everything that ever died.
  if (listeners_.size() == listeners_.capacity()) std::erase_if(listeners_, std::mem_fn(&Listener::Gone));
  listener.call = std::move(call);
  listeners_.push_back(std::move(listener));
}

void EventBase::RemoveLast(const Listener& like) {
  const auto found = std::find_if(listeners_.rbegin(), listeners_.rend(), [&](const Listener& listener) {
    return listener.receiver == like.receiver && listener.method == like.method && !listener.Gone();
  });
  // A reverse iterator's `base()` points one past its element, hence the `next`. With the same
  // listener at 0 and 2, the one at 2 goes.
  if (found != listeners_.rend()) listeners_.erase(std::next(found).base());
}

std::vector<EventBase::Listener> EventBase::Snapshot() {
  std::erase_if(listeners_, std::mem_fn(&Listener::Gone));
  // A copy, which later additions and removals leave alone.
  return listeners_;
}

}  // namespace engine::detail
