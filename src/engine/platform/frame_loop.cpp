#include "engine/platform/frame_loop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "engine/audio/speaker.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/assets.h"
#include "engine/platform/preferences.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

using Timer = std::chrono::steady_clock;

/// After a longer stall, such as a load or a suspended machine, the game goes on rather than leaps ahead.
constexpr float kLongestFrame = 0.2F;

std::atomic<bool> asked_to_stop = false;

void CatchStopSignals() {
  asked_to_stop = false;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { asked_to_stop = true; });
}

class Pacer {
 public:
  /// Sleeps until the next frame is due and returns the seconds since the last. Lost time is not made up for.
  float AwaitFrame() {
    due_ = std::max(due_ + Period(), Timer::now());
    std::this_thread::sleep_until(due_);
    const Timer::time_point now = Timer::now();
    return std::chrono::duration<float>(now - std::exchange(last_, now)).count();
  }

  bool HasTimeToSpare() const { return Timer::now() < due_ + Period() * 4 / 5; }

 private:
  static Timer::duration Period() {
    return Timer::duration(std::chrono::seconds(1)) / std::max(1, Clock::TargetFrameRate());
  }

  Timer::time_point last_ = Timer::now();
  Timer::time_point due_ = last_;
};

}  // namespace

void RunInWindow(const WindowOptions& options, const std::function<void()>& start) {
  CatchStopSignals();
  Window window(options);
  Renderer renderer;
  Speaker speaker;
  start();

  Pacer pacer;
  bool painting_ahead = true;
  while (!window.WasClosed() && !asked_to_stop) {
    const float seconds = std::min(pacer.AwaitFrame(), kLongestFrame);
    window.Poll();
    Engine::Current().Frame(seconds);
    speaker.Update();
    if (!window.IsVisible()) continue;
    renderer.Draw();
    renderer.Present();
    window.Swap();
    if (painting_ahead && pacer.HasTimeToSpare()) painting_ahead = renderer.PaintAhead();
  }
  Engine::Current().Quit();
  if (!Preferences::Current().Flush()) throw FatalError("The game has ended without saving the latest progress.");
}

}  // namespace engine
