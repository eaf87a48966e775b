#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class Severity { kInfo, kWarning, kError };

/// The console. Lines go to the standard error stream, in colour only on a terminal.
class Log {
 public:
  /// Takes the lines, as plain text, in place of the console.
  using Sink = std::function<void(Severity, std::string_view)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::kInfo, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::kWarning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::kError, fmt::vformat(format, fmt::make_format_args(args...)));
  }

  /// One line. Text between `<color=name>` and `</color>` takes that colour.
  static void Write(Severity severity, std::string_view text);

  /// One line of fields, each `text:colour:b;` where `b` asks for bold. The text "arrow" draws a marker.
  static void Rich(std::string_view markup);

  /// An empty sink gives the lines back to the console.
  static void SetSink(Sink sink);
};

}  // namespace engine
