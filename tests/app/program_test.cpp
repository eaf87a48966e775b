/*
 * Runs the built game as a child process and judges it by its exit status, its output and the
 * files it leaves. Run builds the shell command and reads the output to its end; RunOnAFullDisk
 * wraps it in a limit on file size. The tests lay out the data folder beforehand, by hand or
 * through the engine in this process. That engine must be stopped before a child is to play from
 * the same folder, because a second game refuses to start.
 */
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>

#include "engine/platform/files.h"
#include "support/game/game_fixture.h"
#include "support/virtual_display.h"

namespace {

using testing::HasSubstr;

constexpr const char* kNoScreenOrSound = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

class Program : public support::GameFixture {
 protected:
  struct Outcome {
    // The exit code, or -1 if the process did not exit by itself.
    int status;
    std::string output;
  };

  std::filesystem::path SaveFile(const std::string& suffix = "") const {
    return DataDir() / "prefs" / ("Data" + suffix);
  }

  /// Runs the real program until it ends, or interrupts it once it has printed `last_words`. It saves in the test's
  /// folder unless the options name another.
  Outcome Run(const std::string& variables, const std::string& options, std::string_view last_words = {}) const {
    // The link names the running test binary, so the game has to be built into the same folder.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("ferrowick");
    const std::string data_dir =
        options.find("--data-dir") == std::string::npos ? fmt::format("--data-dir '{}'", DataDir().string()) : "";
    // The system's display and sound drivers leak, and are unloaded before a leak could be traced to them.
    const std::string command = fmt::format(
        "echo $$; exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 "
        "XDG_RUNTIME_DIR='{0}' {1} timeout --preserve-status -s KILL 300 '{2}' {3} {4} 2>&1",
        DataDir().string(), variables, program.string(), data_dir, options);
    // The shell prints its own process id and then becomes env and timeout under that same id, so
    // the first line names the process to signal. timeout passes an interrupt on to the game,
    // hands back the game's own status, and kills a run that hangs after 300 seconds.
    FILE* pipe = popen(command.c_str(), "r");
    pid_t process = 0;
    // Reads the id digit by digit: 4, 7, 1 gives 4, 47, 471. The loop also consumes the line feed
    // after it, so neither ends up in the output.
    for (int digit = std::fgetc(pipe); std::isdigit(digit); digit = std::fgetc(pipe))
      process = process * 10 + digit - '0';
    std::string output;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
      output += static_cast<char>(c);
      // The exchange sets the id to 0, so the signal is sent once. Reading goes on to the end, so
      // that what the game prints while closing is caught too.
      if (process > 0 && !last_words.empty() && output.ends_with(last_words)) kill(std::exchange(process, 0), SIGINT);
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
  }

  /// Runs it until the level starts, with a limit on the size of files that cuts every write of the save short, as a
  /// full disk does, and binds root too.
  Outcome RunOnAFullDisk() const {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays as it was, since a process without
    // privileges could not raise it again.
    const rlimit tight{4096, usual.rlim_max};
    // By default this signal would kill the process that writes past the limit. Ignored, which the
    // child inherits, it lets the write fail with an error that the game can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const Outcome outcome = Run(kNoScreenOrSound, "", "GameInput");
    // The limit and the handler belong to the whole test process, so both are put back before
    // anything else writes files.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    return outcome;
  }
};

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
  struct Case {
    std::string variables;
    std::string options;
    std::string reason;
  };
  // Has to outlive the loop, because the last case points DISPLAY at it.
  const support::VirtualDisplay display;
  // A game that cannot save would be played to the end and lost.
  const std::filesystem::path file = DataDir() / "a file";
  // The folder itself is fine, but a plain file named "prefs" stands where the save folder should
  // go.
  const std::filesystem::path beside = DataDir() / "prefs a file";
  std::filesystem::create_directories(beside);
  std::ofstream(file) << "x";
  std::ofstream(beside / "prefs") << "x";
  const auto in = [](const std::filesystem::path& folder) { return fmt::format("--data-dir '{}'", folder.string()); };
  // Run removes the display variables from the environment, so a case has a display only if its
  // own variables name one. The long seed is 2 to the power of 64, one more than an unsigned
  // 64-bit number can hold.
  for (const Case& c : std::vector<Case>{
           {"", "--bogus", "--bogus"},
           {"", "--size 540x", "--size"},
           {"", "--scene moon", "moon"},
           {"", "--seed x", "--seed takes"},
           {"", "--seed -5", "--seed takes"},
           {"", "--seed ''", "--seed takes"},
           {"", "--seed 18446744073709551616", "--seed takes"},
           {"", "--data-dir ''", "--data-dir takes"},
           {kNoScreenOrSound, in(file), "Cannot save in " + (file / "prefs").string() + ": Not a directory."},
           {kNoScreenOrSound, in(beside), "Cannot save in " + (beside / "prefs").string() + ": "},
           {"", "", "no display"},
           {"SDL_VIDEODRIVER=dummy", "", "OpenGL ES 3"},
           {"XDG_DATA_DIRS=/nowhere DISPLAY=" + display.Name(), "", "Quicksand"},
       }) {
    const Outcome outcome = Run(c.variables, c.options);
    EXPECT_EQ(outcome.status, 1) << c.reason;
    EXPECT_THAT(outcome.output, HasSubstr(c.reason));
    // Exactly one line feed, so neither a second message nor a stack of driver warnings may come
    // with the reason.
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

TEST_F(Program, RunsSilentWithoutAnAudioDeviceAndEndsWellWhenInterrupted) {
  const Outcome outcome =
      Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=none", "--scene inventory", "silent.\n");
  // Status 0 means that the interrupt led to an orderly exit and not to death by the signal.
  EXPECT_EQ(outcome.status, 0);
  // Compared whole, so the shutdown must not print anything either.
  EXPECT_EQ(outcome.output, "There is no audio device, so the game runs silent.\n");
}

TEST_F(Program, WillNotPlayBesideAnotherGame) {
  // Starts a game in this process on the same data folder that Run passes to the child.
  BootBare();
  // The last words are a way out: a child that did start would be interrupted there instead of
  // running until the timeout.
  const Outcome outcome = Run(kNoScreenOrSound, "", "LoadLevel");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.output, HasSubstr("Another game is already running"));
}

// A pipe would hold the start for ever, and a device would never end; the game says so and leaves each as it is.
TEST_F(Program, WillNotPlayOverASaveOrSettingsThatItCannotRead) {
  struct Case {
    const char* name;
    std::filesystem::path path;
    std::function<void(const std::filesystem::path&)> make;
    std::string reason;
  };
  const auto folder = [](const std::filesystem::path& path) { std::filesystem::create_directories(path); };
  const auto pipe = [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
  // The link looks like a save by its path, but following it leads to a device.
  const auto zeros = [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); };
  const std::filesystem::path settings = DataDir() / "services.json";
  for (const Case& c : std::vector<Case>{
           {"a folder as the save", SaveFile(), folder, "Is a directory"},
           {"a pipe as the save", SaveFile(), pipe, "Not a regular file"},
           {"endless zeros as the save", SaveFile(), zeros, "Not a regular file"},
           {"a pipe as the settings", settings, pipe, "Not a regular file"},
       }) {
    SCOPED_TRACE(c.name);
    // Each case starts with an empty prefs folder, so nothing that the one before it left can
    // decide the outcome.
    std::filesystem::remove_all(DataDir() / "prefs");
    std::filesystem::create_directories(DataDir() / "prefs");
    std::filesystem::remove(c.path);
    c.make(c.path);
    const Outcome outcome = Run(kNoScreenOrSound, "", "LoadLevel");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr(c.path.string() + ": " + c.reason));
    // symlink_status looks at the entry itself, so for the link to /dev/zero this asks whether the
    // link is still there, not its target.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(c.path)));
    // A leftover temporary file would show that a save had been started.
    EXPECT_FALSE(std::filesystem::exists(SaveFile(".tmp")));
    std::filesystem::remove_all(c.path);
  }
}

TEST_F(Program, OnAFullDiskSaysSoAndKeepsWhatWasStoredAndNothingElse) {
  PrepareSave([](game::GameData& saved) { saved.Coins.Set(77); });
  // Frees the data folder, or the child would stop at the running game and never reach the write
  // that is to fail.
  StopEngine();
  const auto stored = engine::ReadFile(SaveFile());
  const Outcome outcome = RunOnAFullDisk();
  EXPECT_EQ(outcome.status, 1);
  // The system's wording for a write past the size limit, which stands in here for the full disk.
  EXPECT_THAT(outcome.output, HasSubstr("File too large"));
  // The failed write must leave the earlier save, with its 77 coins, byte for byte as it was.
  EXPECT_EQ(engine::ReadFile(SaveFile()), stored);
  EXPECT_FALSE(std::filesystem::exists(SaveFile(".tmp")));
}

// What was read of a damaged save cannot be stored, so the damaged text is all there is of the game.
TEST_F(Program, OnAFullDiskADamagedSaveStaysForTheNextStart) {
  game::SaveLoadData late;
  late.Game.Level.Edit() = 31;
  const std::string whole = engine::ToJson(late);
  // Half of the text is no longer complete JSON, yet the level must lie within that half, since 31
  // is expected back at the end.
  const std::string damaged = whole.substr(0, whole.size() / 2);
  StopEngine();
  std::filesystem::create_directories(SaveFile().parent_path());
  std::ofstream(SaveFile()) << damaged;
  const Outcome outcome = RunOnAFullDisk();
  EXPECT_THAT(outcome.output, HasSubstr("File too large"));
  EXPECT_TRUE(engine::ReadFile(SaveFile()) == damaged) << "the damaged save is no longer where the next start looks";
  // With the usual limit back in force, a normal start on the same folder must recover the level
  // from the damaged text.
  RestartEngine();
  BootBare();
  EXPECT_EQ(Game().Level.Value(), 31);
}

}  // namespace
