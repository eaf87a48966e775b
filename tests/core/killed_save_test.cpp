#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "engine/platform/preferences.h"
#include "support/game/game_fixture.h"

namespace game {
namespace {

/// What a game tells the test that will kill it, through shared memory.
struct Progress {
  std::atomic<int> found = -1;    // The coins it started with.
  std::atomic<int> flushed = -1;  // The coins of its last finished flush.
};

[[noreturn]] void EarnAndFlushForEver(const std::filesystem::path& folder, Progress& progress) try {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  support::GameHarness game(folder);
  game.BootBare();
  StoredValue<int>& coins = SLS::Data().Game.Coins;
  progress.found = coins.Value();
  while (game.Errors().empty() && !game.Logged("damaged")) {
    coins.Add(1);
    SLS::Save();
    if (engine::Preferences::Current().Flush()) progress.flushed = coins.Value();
  }
  _exit(EXIT_FAILURE);
} catch (...) {
  _exit(EXIT_FAILURE);
}

/// Plays on from the save in the folder until it is killed.
[[noreturn]] void PlayForEver(const std::filesystem::path& folder, Progress& progress) try {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  support::GameHarness game(folder);
  game.BootBare();
  progress.found = SLS::Data().Game.Level.Value();
  while (game.Errors().empty()) game.Step();
  _exit(EXIT_FAILURE);
} catch (...) {
  _exit(EXIT_FAILURE);
}

class KilledGame : public support::GameFixture {
 protected:
  KilledGame() { StopEngine(); }
  ~KilledGame() override { munmap(&progress, sizeof(Progress)); }

  /// False if the game ended by itself.
  bool RunAndKill(std::chrono::microseconds delay, bool earning = true) {
    progress.found = progress.flushed = -1;
    const pid_t game = fork();
    if (game < 0) return false;
    if (game == 0) {
      if (earning) EarnAndFlushForEver(DataDir(), progress);
      PlayForEver(DataDir(), progress);
    }
    while ((earning ? progress.flushed : progress.found) < 0) {
      if (waitpid(game, nullptr, WNOHANG) != 0) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(delay);
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  Progress& progress =
      *new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress;
};

// For a longer trial, run it with --gtest_repeat.
TEST_F(KilledGame, LeavesTheSaveItWasFlushingOrTheOneBefore) {
  constexpr int kKills = 20;
  std::random_device chance;
  int flushed = 0;
  for (int start = 0; start <= kKills; ++start) {
    ASSERT_TRUE(RunAndKill(std::chrono::microseconds(chance() % 30'000))) << "start " << start;
    ASSERT_THAT(progress.found.load(), testing::AnyOf(flushed, flushed + 1)) << "start " << start;
    flushed = progress.flushed;
  }
}

// What was read of a damaged save lives only in memory until it is stored, and the damaged text is by then set aside.
TEST_F(KilledGame, GoesOnFromASaveReadInPartWhenKilledInItsFirstSeconds) {
  SaveLoadData late;
  late.Game.Level.Edit() = 31;
  const std::string whole = engine::ToJson(late);
  const std::filesystem::path save = DataDir() / "prefs" / "Data";
  for (const auto delay : {std::chrono::milliseconds(0), std::chrono::milliseconds(400)}) {
    std::filesystem::remove_all(save.parent_path());
    std::filesystem::create_directories(save.parent_path());
    std::ofstream(save) << whole.substr(0, whole.size() * 9 / 10);
    ASSERT_TRUE(RunAndKill(delay, /*earning=*/false));
    EXPECT_EQ(progress.found.load(), 31);
    ASSERT_TRUE(RunAndKill(delay, /*earning=*/false));
    EXPECT_EQ(progress.found.load(), 31) << "killed " << delay.count() << " ms after the start";
  }
}

}  // namespace
}  // namespace game
