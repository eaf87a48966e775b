#pragma once

#include "engine/math/math.h"
#include "engine/scene/event.h"

namespace engine {

enum class PointerAction { kPress, kMove, kRelease };

/// The primary pointer, a finger or mouse button 0, in pixels from the lower left.
class Pointer {
 public:
  static Vec2 Position();
  static bool IsDown();

  /// Whether it went down or up in this frame. Never both.
  static bool WasPressed();
  static bool WasReleased();

  /// For the window, or whatever stands in for it. It takes effect at the start of the next frame, or later if
  /// presses and releases are waiting: each of those gets a frame of its own.
  static void Feed(PointerAction action, Vec2 position);

  /// Raised at the start of a frame for each action that takes effect.
  static Event<PointerAction>& OnAction();
};

}  // namespace engine
