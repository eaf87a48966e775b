#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/platform/device.h"
#include "engine/platform/surface.h"

union SDL_Event;
struct _SDL_Haptic;

namespace engine {

struct WindowOptions {
  std::string title;
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  bool fit_desktop = true;
};

/// Joins the running engine to the desktop: its size, pointer and focus, the haptic motor and the browser.
class Window {
 public:
  /// Throws `FatalError` without a display or OpenGL ES 3.
  explicit Window(const WindowOptions& options);
  ~Window();

  /// Hands the engine what has happened since the last call.
  void Poll();

  bool WasClosed() const { return closed_; }

  /// False while it is minimised, when drawing would be wasted.
  bool IsVisible() const;

  /// Shows what has been drawn to the surface.
  void Swap();

 private:
  void Handle(const SDL_Event& event);
  void FollowSize();
  Vec2 ToPixels(int x, int y) const;
  void Vibrate(HapticPulse pulse);
  void Browse(const std::string& url);

  Surface surface_;
  _SDL_Haptic* motor_ = nullptr;
  bool closed_ = false;
};

}  // namespace engine
