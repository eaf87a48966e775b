#pragma once

#include <string>

struct SDL_Window;

namespace engine {

/// A system window with a current OpenGL ES 3 context. One exists at a time.
class Surface {
 public:
  /// One that is never shown and needs no display.
  Surface();

  /// In points. A size that the desktop has no room for is scaled down when `fit_desktop` is set.
  Surface(const std::string& title, int width, int height, bool fit_desktop);

  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface();

  SDL_Window* Handle() const { return window_; }

 private:
  /// Throws `FatalError` when OpenGL ES 3 is not to be had.
  void Open(const std::string& title, int width, int height, unsigned flags);
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
