#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// One of at most 32 named groups of objects, which physics and cameras filter by. A name is taken on first use;
/// looking it up is a search, so keep layers in constants.
class Layer {
 public:
  static constexpr int kMaxCount = 32;

  /// The layer "Default".
  constexpr Layer() = default;
  explicit Layer(std::string_view name);

  constexpr int Index() const { return index_; }
  constexpr bool operator==(const Layer&) const = default;

 private:
  int index_ = 0;
};

class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr LayerMask(Layer layer) : bits_(1U << layer.Index()) {}
  constexpr LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) bits_ |= 1U << layer.Index();
  }

  static constexpr LayerMask All() { return ~LayerMask(); }

  constexpr bool Contains(Layer layer) const { return (bits_ >> layer.Index() & 1U) != 0; }
  constexpr std::uint32_t Bits() const { return bits_; }
  constexpr LayerMask operator~() const {
    LayerMask others;
    others.bits_ = ~bits_;
    return others;
  }

 private:
  std::uint32_t bits_ = 0;
};

}  // namespace engine
