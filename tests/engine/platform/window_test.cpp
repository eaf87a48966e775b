/*
 * Plays a small scene in a real window on a virtual display, works it with real mouse events, and
 * checks what the scene reports. The test runs it in a child process, where a component inside the
 * loop sends the mouse commands, waits frame by frame for their effect, and prints a word for each
 * outcome. The child then adds the level found in the recorded sound, and the test compares the
 * error stream with one expected line.
 */
#include <fmt/core.h>

#include <csignal>
#include <fstream>

#include "engine/audio/sound_source.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "support/fixture.h"
#include "support/virtual_display.h"

namespace {

using namespace engine;

constexpr const char* kTitle = "window-under-test";

/// Works the real pointer from inside the running loop, and writes what came of it to the error stream.
class Thumb : public Component {
 public:
  Ref<Button> button;
  Ref<Joystick> stick;

 private:
  static void Do(const std::string& command) {
    // A failed command ends the process with code 2, which the test tells apart from the 0 it
    // expects.
    if (std::system(fmt::format("xdotool search --name {} {}", kTitle, command).c_str()) != 0) std::_Exit(2);
  }

  static void PressAndPull(Vec2 from, Vec2 by) {
    const auto move = [](Vec2 to) {
      // The command counts y from the top, the engine from the bottom: in a 540 by 960 window,
      // (135, 240) is sent as 135 720.
      return fmt::format("mousemove --window %1 {:.0f} {:.0f}", to.x, Screen::Size().y - to.y);
    };
    Do(fmt::format("{} mousedown 1 {}", move(from), move(from + by)));
  }

  void WhenStarted() override {
    Owner().Require<SoundSource>().Play();
    StartRoutine(Play());
  }
  void WhenQuitting() override { fmt::print(stderr, "quit"); }

  Routine Play() {
    button->OnClick.Add([] { fmt::print(stderr, "click, "); });
    for (const Vec2& size : sizes_) {
      Do(fmt::format("windowsize %1 {} {}", size.x, size.y));
      while (Screen::Size() != size) co_await NextFrame{};
      // The press on the button comes first and has to leave the stick still and click on release;
      // the second, a quarter of the way into the window, has to push the stick up. Each size thus
      // adds "still, click, up".
      for (int on_button = 1; on_button >= 0; --on_button) {
        const Vec2 start = on_button ? Vec2(button->Position()) : size / 4.0F;
        PressAndPull(start, {0, 20});
        while (!Pointer::IsDown() || Pointer::Position().y < start.y + 15) co_await NextFrame{};
        fmt::print(stderr, "{}, ", stick->Vertical() > 0.2F ? "up" : stick->IsHeld() ? "held" : "still");
        Do("mouseup 1");
        while (Pointer::IsDown()) co_await NextFrame{};
      }
    }
    std::raise(SIGTERM);
  }

  std::array<Vec2, 2> sizes_{Vec2(540, 960), Vec2(700, 800)};
};

void BuildScene(Object& root) {
  Object& canvas = Canvas::Create(root, "canvas").Owner();
  auto& thumb = root.Add<Thumb>();
  thumb.stick = UiRect::Create(canvas, "stick").Owner().Add<Joystick>();
  thumb.button = UiRect::Create(canvas, "button", Placement::At(anchor::kTopRight, {-150, -150}, {200, 200}))
                     .Owner()
                     .Add<Button>();

  auto& hum = root.Add<SoundSource>();
  hum.clip = SoundClip(0.1F, [](std::span<float> samples) { std::ranges::fill(samples, 0.25F); });
  hum.loop = true;
}

using Windows = support::Fixture;

/// Plays the scene with the sound going to a file, and says whether the hum got there.
void PlayInWindow(const std::filesystem::path& folder) {
  constexpr unsigned kPatienceSeconds = 120;
  // If a wait in the loop is never met, SIGALRM kills the child and the test fails instead of
  // hanging.
  alarm(kPatienceSeconds);
  const support::VirtualDisplay display;
  // SDL reads these variables when it starts up, so they have to be set before the window opens.
  setenv("DISPLAY", display.Name().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (folder / "sound").c_str(), 1);
  RunInWindow({.title = kTitle}, [] { support::Harness::Make(BuildScene); });

  std::ifstream sound(folder / "sound", std::ios::binary);
  // Leading silence is skipped up to the first sample that is not zero; a file without one gives
  // "heard 0.00".
  float sample = 0;
  while (sample == 0 && sound.read(reinterpret_cast<char*>(&sample), sizeof sample)) continue;
  fmt::print(stderr, ", heard {:.2f}", sample);
  std::filesystem::remove_all(folder);
}

TEST_F(Windows, RealPointerEventsPressAButtonAndPushTheStickAlsoAfterAResize) {
  // A process of its own, since this one may hold the offscreen surface.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT((PlayInWindow(DataDir()), std::_Exit(0)), testing::ExitedWithCode(0),
              "still, click, up, still, click, up, quit, heard 0.25");
}

}  // namespace
