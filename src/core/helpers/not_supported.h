#pragma once

#include <stdexcept>
#include <string>

namespace game {

/// For an operation of a family that one of its kinds does not have.
[[noreturn]] inline void NotSupported(const std::string& operation) {
  throw std::logic_error(operation + " is not supported");
}

}  // namespace game
