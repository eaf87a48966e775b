#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/scene/event.h"

namespace engine {

/// The picture's size in pixels: the window's, or 540 by 960 without one.
class Screen {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  static int Width();
  static int Height();
  static Vec2 Size() { return Vec2(Width(), Height()); }
  static float Aspect() { return Size().x / Size().y; }

  /// For the window, or whatever stands in for it. The canvases follow at once.
  static void Resize(int width, int height);
  static Event<>& OnResized();
};

enum class HapticPulse { kLight, kMedium, kHeavy, kWarning };

class Haptics {
 public:
  /// On until it is switched off.
  static bool IsEnabled();
  static void SetEnabled(bool enabled);

  static void Pulse(HapticPulse pulse);

  /// Raised for each pulse while it is on. The window listens, where there is a motor.
  static Event<HapticPulse>& OnPulse();
};

class Device {
 public:
  /// How recent the operating system is, on the phones' scale. A desktop counts as recent.
  static int SystemLevel();
  static void SetSystemLevel(int level);

  /// Anything but an http or https address is refused with a warning.
  static bool OpenWebPage(const std::string& url);

  /// Raised for each accepted address. The window listens and starts the browser.
  static Event<const std::string&>& OnWebPage();

  /// Raised when the player asks to go back: Escape on a desktop, the back key of a phone.
  static Event<>& OnBack();
};

}  // namespace engine
