/*
 * Turns SDL events into calls on the engine's static services, and carries the engine's haptic
 * pulses and web page requests out to the system. `Poll` drains the queue through `Handle`, which
 * feeds the pointer, raises the back event, follows the size or reports lost focus. A request to
 * close only sets a flag for the caller to read. The listeners are added last in the constructor
 * and removed first in the destructor, so no pulse reaches a motor that is already closed.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <array>

#include "engine/platform/log.h"
#include "engine/platform/pointer.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr int kLeastWidth = 180;
constexpr int kLeastHeight = 320;

struct Rumble {
  float strength;
  Uint32 milliseconds;
};

/// By `HapticPulse`.
constexpr std::array<Rumble, 4> kRumbles{{{0.3F, 20}, {0.6F, 40}, {1, 80}, {1, 200}}};

// Null is an ordinary result: without a motor `Vibrate` drops its pulses and the window works on.
SDL_Haptic* OpenMotor() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
  SDL_Haptic* motor = SDL_HapticOpen(0);
  if (motor) SDL_HapticRumbleInit(motor);
  return motor;
}

}  // namespace

Window::Window(const WindowOptions& options)
    : surface_(options.title, options.width, options.height, options.fit_desktop), motor_(OpenMotor()) {
  SDL_SetWindowMinimumSize(surface_.Handle(), kLeastWidth, kLeastHeight);
  // The loop keeps its own pace, which need not divide the display's.
  SDL_GL_SetSwapInterval(0);
  SDL_StopTextInput();
  // The screen gets its size here, before the first poll, because `ToPixels` scales by it.
  FollowSize();
  Haptics::OnPulse().Add(this, &Window::Vibrate);
  Device::OnWebPage().Add(this, &Window::Browse);
}

Window::~Window() {
  Haptics::OnPulse().Remove(this, &Window::Vibrate);
  Device::OnWebPage().Remove(this, &Window::Browse);
  if (motor_) SDL_HapticClose(motor_);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Window::Poll() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

bool Window::IsVisible() const { return (SDL_GetWindowFlags(surface_.Handle()) & SDL_WINDOW_MINIMIZED) == 0; }

void Window::Swap() { SDL_GL_SwapWindow(surface_.Handle()); }

// The first finger on a touch screen arrives as the mouse.
void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_MOUSEMOTION:
      Pointer::Feed(PointerAction::kMove, ToPixels(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      Pointer::Feed(event.button.state == SDL_PRESSED ? PointerAction::kPress : PointerAction::kRelease,
                    ToPixels(event.button.x, event.button.y));
      break;
    case SDL_KEYDOWN:
      // Repeats are left out, so that a key held down goes back once.
      if (event.key.repeat == 0 && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
        Device::OnBack().Raise();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowSize();
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
      // The release would go to another window. Let go off the screen, where it clicks nothing.
      if (Pointer::IsDown()) Pointer::Feed(PointerAction::kRelease, {-1, -1});
      Engine::Current().LoseFocus();
      break;
    default:
      break;
  }
}

void Window::FollowSize() {
  int width = 0;
  int height = 0;
  // The drawable size is in pixels, which on a high-density display outnumber the points of the
  // window's size.
  SDL_GL_GetDrawableSize(surface_.Handle(), &width, &height);
  Screen::Resize(width, height);
}

Vec2 Window::ToPixels(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(surface_.Handle(), &width, &height);
  // SDL counts points from the top, the pointer counts pixels from the bottom, and the half aims
  // at the middle of a point. In a window of 360 by 640 points with 720 by 1280 pixels, (0, 639)
  // becomes (0.5, 0.5) in points and (1, 1) in pixels.
  return (Vec2(x, height - 1 - y) + 0.5F) / Vec2(width, height) * Screen::Size();
}

void Window::Vibrate(HapticPulse pulse) {
  const Rumble& rumble = kRumbles[static_cast<int>(pulse)];
  if (motor_) SDL_HapticRumblePlay(motor_, rumble.strength, rumble.milliseconds);
}

void Window::Browse(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace engine
