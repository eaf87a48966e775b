/*
 * Reads the command line into Options, plays until the goal asked for is reached, and prints a
 * summary with a JSON report as its last line. Run keeps one Session for the whole run, while Play
 * makes a new Campaign for each level and starts over when LevelChanged is thrown. The exit code
 * is 0 only if the goal was reached, there were no errors and not too many waves were lost.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bot/campaign.h"
#include "bot/monkey.h"
#include "engine/platform/json.h"
#include "support/screenshot.h"

namespace bot {
namespace {

// The order must be that of the Goal enumerators, because positions here are cast to Goal and
// back: "train" at position 2 has to be Goal::kTrain.
constexpr std::array<const char*, 5> kGoalNames{"tutorial", "ten-waves", "train", "mine", "end"};

/// The last line of the output.
struct Report {
  // Matches no goal name, so a run that reaches no goal cannot pass.
  std::string reached = "nothing";
  float game_minutes = 0;
  int waves_won = 0;
  int waves_lost = 0;
  int errors = 0;

  void Describe(engine::JsonFields& field) {
    field("reached", reached);
    field("game_minutes", game_minutes);
    field("waves_won", waves_won);
    field("waves_lost", waves_lost);
    field("errors", errors);
  }
};

/// Plays on through the goals up to the one asked for, noting each in the report.
void Play(Session& session, Report& report) {
  int next = 0;
  // Moves next past each goal already reached, so a save from far on can have several noted in one
  // call. As next lives outside the loop, no goal is noted twice when the level changes.
  const auto has_goal_left = [&] {
    for (; next <= static_cast<int>(session.options.until) && IsReached(static_cast<Goal>(next)); ++next) {
      report.reached = kGoalNames[next];
      session.Milestone(report.reached);
      // Several members can be lost at the same goal; each is followed by a restart of its own.
      const auto [first, last] = session.options.lose.equal_range(static_cast<Goal>(next));
      for (auto lost = first; lost != last; ++lost) session.RestartWithout(lost->second);
    }
    return next <= static_cast<int>(session.options.until);
  };
  while (has_goal_left()) {
    try {
      session.AwaitLevel();
      Campaign campaign(session);
      while (has_goal_left()) campaign.TakeTurn();
    } catch (const LevelChanged&) {
      // The old Campaign holds references into the level that is gone. It is destroyed on the way
      // here, and the next round waits for the new level.
      continue;
    }
  }
}

int Run(const Options& options) {
  Session session(options);
  Report report;
  try {
    if (options.monkey_minutes > 0) PlayAsMonkey(session, options.monkey_minutes);
    Play(session, report);
  } catch (const std::exception& error) {
    // Being stuck ends the play but not the report, which still shows how far he came.
    fmt::print("Stuck: {}.\n", error.what());
    if (!options.shots.empty()) support::Screenshot(options.shots / "stuck.png");
  }
  session.PrintSummary();
  constexpr std::size_t kErrorsShown = 10;
  const std::vector<std::string>& errors = session.Errors();
  for (std::size_t i = 0; i < std::min(errors.size(), kErrorsShown); ++i) fmt::print("Error: {}\n", errors[i]);

  // Minutes to one decimal: 754 seconds give 125.67, rounded 126, and so 12.6.
  report.game_minutes = std::round(static_cast<float>(session.GameSeconds()) / 6) / 10;
  report.waves_won = session.WavesWon();
  report.waves_lost = session.WavesLost();
  report.errors = static_cast<int>(errors.size());
  fmt::print("{}\n", engine::ToJson(report));
  // A negative limit means none. With a limit of 2, the third lost wave fails the run.
  const bool too_many_lost = options.most_lost >= 0 && report.waves_lost > options.most_lost;
  return report.reached == kGoalNames[static_cast<int>(options.until)] && errors.empty() && !too_many_lost ? 0 : 1;
}

}  // namespace
}  // namespace bot

int main(int argc, char** argv) try {
  bot::Options options;
  std::string until = "end";
  bool no_adverts = false;
  CLI::App app("Plays Ferrowick without a window, as a thumb would.");
  app.add_option("--data-dir", options.data_dir, "The folder of the save to go on from; by default a fresh one");
  app.add_option("--seed", options.seed, "The seed of all chance");
  app.add_option("--until", until, "The goal")->check(CLI::IsMember(bot::kGoalNames));
  app.add_flag("--no-adverts", no_adverts, "Take no rewarded advert");
  bool no_upgrades = false;
  app.add_flag("--no-upgrades", no_upgrades, "Make nobody and nothing stronger; build only");
  app.add_flag("--stand", options.stand, "Once in every ten waves, stand in the crowd until he falls");
  app.add_option("--still-waves", options.stand_still,
                 "In so many first waves, stand where the fight starts, and print how his health went");
  app.add_flag("--newcomer", options.newcomer,
               "Do only what the guide shows, fight where FIGHT was pressed, and make nothing stronger");
  app.add_option("--most-lost", options.most_lost, "Fail if more waves than this are lost");
  app.add_option("--restart-every", options.restart_every, "Quit and start again after so many seconds of game time");
  app.add_option("--monkey", options.monkey_minutes, "First play at random for so many minutes of game time");
  app.add_option("--shots", options.shots, "A folder for pictures of the run");
  app.add_flag("--verbose", options.verbose, "Print each errand");
  std::vector<std::string> lose;
  app.add_option("--lose", lose,
                 "GOAL:MEMBER: once the goal is reached, make that member of the save unreadable, with no backup, "
                 "and start again");
  CLI11_PARSE(app, argc, argv);
  // The check on --until has let through nothing but goal names, so the search finds one.
  options.until = static_cast<bot::Goal>(std::ranges::find(bot::kGoalNames, until) - bot::kGoalNames.begin());
  for (const std::string& loss : lose) {
    const std::size_t colon = loss.find(':');
    const auto goal = std::ranges::find(bot::kGoalNames, loss.substr(0, colon));
    // "mine:Coins" becomes Goal::kMine and "Coins". Text without a colon is refused even if it
    // names a goal.
    if (colon == std::string::npos || goal == bot::kGoalNames.end()) throw CLI::ValidationError("--lose", loss);
    options.lose.emplace(static_cast<bot::Goal>(goal - bot::kGoalNames.begin()), loss.substr(colon + 1));
  }
  options.adverts = !no_adverts;
  options.upgrades = !no_upgrades && !options.newcomer;
  constexpr int kNewcomersWaves = 10;
  // A newcomer stands still for at least 10 waves: 4 asked for become 10, while 15 stay 15.
  if (options.newcomer) options.stand_still = std::max(options.stand_still, kNewcomersWaves);
  // Line by line, so that progress shows at once even when the output goes to a pipe or a file.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  return bot::Run(options);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
