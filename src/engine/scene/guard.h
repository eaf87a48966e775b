#pragma once

#include <exception>

namespace engine {

class Entity;

namespace detail {
void ReportException(const Entity* culprit, const std::exception& error);
}

/// Calls into game code. An exception is logged as an error under the culprit's name and ends this call only.
template <class Call>
void Guard(const Entity* culprit, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    detail::ReportException(culprit, error);
  }
}

}  // namespace engine
