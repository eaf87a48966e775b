/*
 * Opens an SDL window with an OpenGL ES 3 context and tears both down again. Both constructors
 * start the video subsystem and then call `Open`; the one without arguments forces the offscreen
 * driver first, while the other refuses a driver that shows nothing unless the environment names
 * one. A constructor that throws gets no destructor call, so a failure after the start runs
 * `Close` before it throws.
 */
#include "engine/platform/surface.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/assets.h"

namespace engine {
namespace {

/// The share of the desktop's height that leaves room for a title bar.
constexpr float kUsableShare = 0.94F;

constexpr const char* kNoDisplay = "There is no display to open a window on.";

void StartVideo() {
  // The hints come before the start, since SDL reads some of them while it initialises.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw FatalError(kNoDisplay);
}

/// Without a display the library falls back on a driver that shows nothing, where the game would run unseen.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

Surface::Surface() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  StartVideo();
  Open("", 16, 16, SDL_WINDOW_HIDDEN);
}

Surface::Surface(const std::string& title, int width, int height, bool fit_desktop) {
  StartVideo();
  if (FellBackToNoDisplay()) {
    Close();
    throw FatalError(kNoDisplay);
  }
  if (SDL_Rect desktop; fit_desktop && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    const int fitting = std::min(height, static_cast<int>(static_cast<float>(desktop.h) * kUsableShare));
    // The width is scaled first, while `height` still holds the old value: 540 by 1200 on a usable
    // height of 1000 becomes 423 by 940.
    width = width * fitting / height;
    height = fitting;
  }
  Open(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

Surface::~Surface() { Close(); }

void Surface::Open(const std::string& title, int width, int height, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             flags | SDL_WINDOW_OPENGL);
  context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
  if (context_) return;
  // Copied before `Close`, whose SDL calls may replace the message.
  const std::string reason = SDL_GetError();
  Close();
  throw FatalError(fmt::format("The game needs OpenGL ES 3, which this system does not offer ({}).", reason));
}

void Surface::Close() {
  // Either pointer may be null after a failed opening. The context goes before the window it was
  // made for.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
