#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/ref.h"

namespace game {

// Lists of references used as ordered sets.

template <class T>
bool Contains(const std::vector<engine::Ref<T>>& list, const engine::Entity& entry) {
  return std::ranges::any_of(list, [&entry](const engine::Ref<T>& listed) { return listed == &entry; });
}

/// Removes the entries that are gone.
template <class T>
void Prune(std::vector<engine::Ref<T>>& list) {
  std::erase_if(list, [](const engine::Ref<T>& listed) { return !listed; });
}

/// Appends the entry unless it is listed, and prunes the list. Returns whether it was new.
template <class T, class Entry>
bool Enlist(std::vector<engine::Ref<T>>& list, Entry& entry) {
  Prune(list);
  if (Contains(list, entry)) return false;
  list.emplace_back(entry);
  return true;
}

/// Returns whether it was listed.
template <class T>
bool Unlist(std::vector<engine::Ref<T>>& list, const engine::Entity& entry) {
  return std::erase_if(list, [&entry](const engine::Ref<T>& listed) { return listed == &entry; }) > 0;
}

}  // namespace game
