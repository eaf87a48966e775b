/*
 * Numbers layer names in order of first use, in one table shared by the whole program.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

Layer::Layer(std::string_view name) {
  static std::vector<std::string> names{"Default"};
  index_ = static_cast<int>(std::ranges::find(names, name) - names.begin());
  if (index_ < std::ssize(names)) return;
  // Index 32 would lie past the last bit of a `LayerMask`.
  if (index_ == kMaxCount) throw std::length_error("too many layers");
  names.emplace_back(name);
}

}  // namespace engine
