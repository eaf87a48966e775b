#pragma once

#include <functional>

#include "engine/platform/window.h"

namespace engine {

/// Opens a window for the running engine, calls `start`, and plays at the target frame rate until the window is
/// closed or the process is interrupted or terminated. Then it runs the quit hooks. Throws `FatalError`.
void RunInWindow(const WindowOptions& options, const std::function<void()>& start);

}  // namespace engine
