#include <fmt/core.h>
#include <sys/wait.h>

#include <cstdio>

#include "support/fixture.h"
#include "support/virtual_display.h"

namespace {

using testing::HasSubstr;

class Program : public support::Fixture {
 protected:
  struct Outcome {
    int status;
    std::string output;
  };

  /// `prefix` holds variables and commands that go before the program.
  Outcome Run(const std::string& prefix, const std::string& options) const {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("ferrowick");
    const std::string command = fmt::format(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='{0}' {1} '{2}' --data-dir '{0}/game' "
        "{3} 2>&1",
        DataDir().string(), prefix, program.string(), options);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) output += static_cast<char>(c);
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
  }
};

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
  struct Case {
    std::string prefix;
    std::string options;
    std::string reason;
  };
  const support::VirtualDisplay display;
  for (const Case& c : std::vector<Case>{
           {"", "--bogus", "--bogus"},
           {"", "--size 540x", "--size"},
           {"", "--scene moon", "moon"},
           {"", "", "no display"},
           {"SDL_VIDEODRIVER=dummy", "", "OpenGL ES 3"},
           {"XDG_DATA_DIRS=/nowhere DISPLAY=" + display.Name(), "", "Quicksand"},
       }) {
    const Outcome outcome = Run(c.prefix + " timeout 60", c.options);
    EXPECT_EQ(outcome.status, 1) << c.reason;
    EXPECT_THAT(outcome.output, HasSubstr(c.reason));
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

TEST_F(Program, RunsSilentWithoutAnAudioDeviceAndEndsWellWhenInterrupted) {
  const Outcome outcome =
      Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=none timeout --preserve-status -s INT 3",
          "--scene inventory");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.output, "There is no audio device, so the game runs silent.\n");
}

}  // namespace
