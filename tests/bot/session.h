#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "bot/album.h"
#include "engine/scene/component.h"
#include "support/game/game_harness.h"

namespace game {
class GameScene;
}

namespace bot {

enum class Goal { kTutorial, kTenWaves, kTrain, kMine, kEnd };

struct Options {
  std::filesystem::path data_dir;
  std::uint64_t seed = 1;
  Goal until = Goal::kEnd;
  bool adverts = true;
  bool upgrades = true;     // Buys what makes the hero, his squad, his weapons and traps stronger.
  bool stand = false;       // Once in every ten waves, stands in the crowd until he falls.
  int stand_still = 0;      // In so many first waves, stands where he pressed the button, as a newcomer does.
  bool newcomer = false;    // Does only what the guide shows, and never more than the tutorial asks.
  int most_lost = -1;       // The run fails with more waves lost; -1 for any number.
  float restart_every = 0;  // Seconds of game time; 0 for never.
  std::multimap<Goal, std::string> lose;  // Members of the save whose values are lost once the goal is reached.
  float monkey_minutes = 0;
  std::filesystem::path shots;
  bool verbose = false;
};

/// Thrown out of whatever the bot is doing when the level that it was doing it in is gone.
struct LevelChanged {};

class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The running game and the one thumb that plays it. It keeps the score, and restarts the game when that is due.
class Session : public support::GameHarness {
 public:
  explicit Session(const Options& session_options);

  const Options options;

  /// Plays one frame. Throws `LevelChanged` and `Stuck`.
  void Tick();

  /// Plays on until there is a level with a hero in it.
  void AwaitLevel();

  /// Holds the stick toward a direction of the world, fully for a length of 1, for one frame.
  void Steer(engine::Vec3 direction);
  void LetGo();

  /// Taps the button that is on an element, in it or nearest around it. False if it is off, hidden or covered.
  bool Push(engine::Object& element);
  bool Push(const engine::Component& element) { return Push(element.Owner()); }

  /// The same for the descendant of that name.
  bool Push(const engine::Component& screen, std::string_view name);

  /// Quits, makes the member of the save unreadable and takes the backup away, and starts again.
  void RestartWithout(const std::string& member);

  /// Notes what the bot is about, for the account of where it got stuck.
  void Doing(std::string errand);

  /// Prints the time, the level and the stock after a caption.
  void Milestone(std::string_view caption);

  /// Over all restarts.
  double GameSeconds() const { return game_seconds_; }
  int WavesWon() const { return waves_won_; }
  int WavesLost() const { return waves_lost_; }
  void CountLoss() { ++waves_lost_; }

  /// What one wave did to him: the lowest share of health that he had left, and whether he lost it.
  void NoteWave(int wave, float lowest_health, bool lost);
  /// How long he lasted standing in a wave's crowd from full health; none when the wave ended first.
  void NoteStand(int wave, std::optional<double> seconds);
  /// Whether a stand has been noted in this wave's ten.
  bool HasStoodIn(int wave) const;

  /// Prints the kinds of building that stood and of enemy that came into sight, and the longest wait for progress.
  void PrintSummary() const;

  void ForgiveIdleness() { idle_frames_ = 0; }

 private:
  void Feed(bool down, engine::Vec2 point);
  void KeepScore();
  void TakeCensus(bool of_buildings);

  Album album_;
  engine::Ref<game::GameScene> level_;
  std::optional<engine::Vec2> stick_origin_;
  std::string errand_;
  double game_seconds_ = 0;
  double life_;  // Seconds from the last restart to the next.
  double next_restart_;
  int progress_at_restart_ = 0;
  std::optional<int> last_wave_;
  int waves_won_ = 0;
  int waves_lost_ = 0;
  int progress_ = 0;
  int idle_frames_ = 0;
  int longest_idle_frames_ = 0;
  std::set<std::string> built_;
  std::set<std::string> met_;

  struct Tens {
    float lowest_health = 1;
    int fought = 0;
    int lost = 0;
    std::optional<std::optional<double>> stand;
  };
  std::map<int, Tens> tens_;  // By the first wave of each ten, counted through both worlds.
  std::optional<int> first_loss_;
};

}  // namespace bot
