#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Entity;

namespace detail {

struct SlotId {
  std::uint32_t index = 0;  // Slot 0 is never filled.
  std::uint32_t generation = 0;
};

struct Slot {
  Entity* entity = nullptr;
  std::uint32_t generation = 0;
};

extern Slot* slot_table;

inline Entity* Resolve(SlotId id) {
  const Slot& slot = slot_table[id.index];
  return slot.generation == id.generation ? slot.entity : nullptr;
}

[[noreturn]] void ThrowMissing(const char* what, const std::type_info& type);

}  // namespace detail

/// What a `Ref` can point at: an object or a component.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  /// Grows with each entity made. Sort by this, never by address, to keep runs repeatable.
  std::uint64_t Serial() const { return serial_; }

  detail::SlotId Slot() const { return slot_; }

 protected:
  Entity();

 private:
  detail::SlotId slot_;
  std::uint64_t serial_;
};

/// A weak handle that reads as empty once its target is destroyed. Using an empty one throws.
/// `T` may be only forward-declared wherever the handle is merely stored, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : id_(target.Slot()) {}
  Ref(T* target) : id_(target ? target->Slot() : detail::SlotId{}) {}

  template <class U, class = std::enable_if_t<!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : id_(other.Slot()) {}

  /// The target, or null.
  T* Get() const { return static_cast<T*>(detail::Resolve(id_)); }

  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) detail::ThrowMissing("empty reference to", typeid(T));
    return *target;
  }

  explicit operator bool() const { return detail::Resolve(id_) != nullptr; }

  /// Compares targets, so all empty handles are equal.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return detail::Resolve(id_) == detail::Resolve(other.Slot());
  }
  bool operator==(const Entity* other) const { return detail::Resolve(id_) == other; }

  detail::SlotId Slot() const { return id_; }

 private:
  detail::SlotId id_;
};

}  // namespace engine
