#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine::detail {

/// The tree of a damaged text as far as it is whole, or null when nothing was. Invalid UTF-8 is replaced, and a number
/// beyond what a double holds reads as null, which keeps the value it stands for as it was.
nlohmann::json ParseWholeSoFar(std::string_view text);

}  // namespace engine::detail
