/*
 * Keeps the screen's size, the haptics switch, the system level and the platform's events in one
 * state that belongs to the current engine. Nothing here touches a window, a motor or a browser:
 * accepted requests are raised as events, and the listeners do the work.
 */
#include "engine/platform/device.h"

#include "engine/platform/log.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr int kDesktopSystemLevel = 33;

struct DeviceState : System {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  bool haptics = true;
  int system_level = kDesktopSystemLevel;
  Event<> resized;
  Event<HapticPulse> pulsed;
  Event<const std::string&> web_page;
  Event<> back;
};

DeviceState& State() { return Engine::Current().Use<DeviceState>(); }

bool IsWebAddress(const std::string& url) {
  // Spaces and control characters are refused. So are bytes beyond ASCII: as signed chars they
  // fall below the space, as unsigned ones above the tilde.
  const bool printable = std::ranges::all_of(url, [](char c) { return c > ' ' && c <= '~'; });
  return printable && (url.starts_with("http://") || url.starts_with("https://"));
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
Event<>& Screen::OnResized() { return State().resized; }

void Screen::Resize(int width, int height) {
  // A side below 1 is ignored, which also keeps `Aspect` from dividing by 0. An unchanged size
  // raises no event.
  if (width < 1 || height < 1 || (width == Width() && height == Height())) return;
  State().width = width;
  State().height = height;
  // Both sides are stored by now, so listeners that ask for the size get the new one.
  OnResized().Raise();
}

bool Haptics::IsEnabled() { return State().haptics; }
void Haptics::SetEnabled(bool enabled) { State().haptics = enabled; }
Event<HapticPulse>& Haptics::OnPulse() { return State().pulsed; }

void Haptics::Pulse(HapticPulse pulse) {
  if (IsEnabled()) OnPulse().Raise(pulse);
}

int Device::SystemLevel() { return State().system_level; }
void Device::SetSystemLevel(int level) { State().system_level = level; }
Event<const std::string&>& Device::OnWebPage() { return State().web_page; }
Event<>& Device::OnBack() { return State().back; }

bool Device::OpenWebPage(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("Only http and https addresses are opened.");
    return false;
  }
  OnWebPage().Raise(url);
  return true;
}

}  // namespace engine
