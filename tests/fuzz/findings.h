#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/harness.h"

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Ends the run, so that the fuzzer keeps the input.
inline void Require(bool holds, std::string_view finding) {
  if (holds) return;
  fmt::print(stderr, "Finding: {}\n", finding);
  std::abort();
}

inline void RequireNoErrors(const support::Harness& harness) {
  for (const std::string& error : harness.Errors()) Require(false, error);
}

}  // namespace fuzz
