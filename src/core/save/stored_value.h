#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include "engine/platform/json.h"
#include "engine/scene/event.h"

namespace game {

namespace detail {
void SaveSoon();
}

/// A cell of the save tree. A change is saved, at most once a second, and announced.
template <class T>
class StoredValue {
 public:
  engine::Event<T> OnValueChanged;

  StoredValue() = default;
  explicit StoredValue(T initial) : value(std::move(initial)) {}

  const T& Value() const { return value; }

  void Set(T next) {
    if (value == next) return;
    value = next;
    detail::SaveSoon();
    OnValueChanged.Raise(std::move(next));
  }

  /// Stops at the ends of the range instead of wrapping around.
  void Add(int amount) requires std::is_same_v<T, int> {
    using Limits = std::numeric_limits<int>;
    Set(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + amount, Limits::min(), Limits::max())));
  }

  /// For a change that is neither saved nor announced; follow it with `SLS::Save`.
  T& Edit() { return value; }

  std::string ToString() const {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
      return std::string(NameOf(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
      return value;
    } else {
      return engine::ToJson(value);
    }
  }

  void Describe(engine::JsonFields& field) { field("value", value); }

 private:
  T value{};
};

}  // namespace game
