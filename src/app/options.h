#pragma once

#include <optional>

#include "engine/platform/window.h"
#include "engine/scene/engine.h"

namespace app {

struct Options {
  engine::EngineOptions engine;
  engine::WindowOptions window;
  bool inventory_demo = false;
};

/// Nothing when the command line asked for help, which has then been printed. Throws `engine::FatalError` for a bad
/// option.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace app
