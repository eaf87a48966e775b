/*
 * Hands out the slots behind weak handles. An entity takes a vacant slot or a new one and gives it
 * back when destroyed, with the generation raised by one so that old handles no longer match.
 */
#include "engine/scene/ref.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Registry {
  // Starts with slot 0 in place, which no entity gets, so a default handle resolves to null.
  std::vector<detail::Slot> slots{1};
  std::vector<std::uint32_t> vacant;
  std::uint64_t next_serial = 1;
};

/// Never destroyed: static handles and templates outlive every other static.
Registry& TheRegistry() {
  static auto* const registry = new Registry;
  return *registry;
}

// Serves lookups made before the first entity exists.
constinit detail::Slot empty_slot;

}  // namespace

constinit detail::Slot* detail::slot_table = &empty_slot;

void detail::ThrowMissing(const char* what, const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  throw std::logic_error(fmt::format("{} {}", what, name ? name.get() : type.name()));
}

Entity::Entity() : serial_(TheRegistry().next_serial++) {
  Registry& registry = TheRegistry();
  if (registry.vacant.empty()) {
    registry.vacant.push_back(static_cast<std::uint32_t>(registry.slots.size()));
    registry.slots.emplace_back();
    // Growing may have moved the slots, so the pointer `Resolve` reads must follow.
    detail::slot_table = registry.slots.data();
  }
  slot_ = {registry.vacant.back(), registry.slots[registry.vacant.back()].generation};
  registry.vacant.pop_back();
  registry.slots[slot_.index].entity = this;
}

Entity::~Entity() {
  Registry& registry = TheRegistry();
  // A handle holding generation 3 stops matching once the slot holds 4, even after another entity
  // moves in.
  registry.slots[slot_.index] = {nullptr, slot_.generation + 1};
  registry.vacant.push_back(slot_.index);
}

}  // namespace engine
