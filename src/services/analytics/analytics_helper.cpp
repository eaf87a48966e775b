/*
 * Builds the parameters of each event and hands them to the sinks, which are looked up through
 * Services::Current() at every call. A level's start, win or loss reaches all three sinks: the two
 * LevelEvent methods serve the event and app event sinks, and their callers add the attribution
 * call. Session, level and start count are read from the save at the time of the call, so the save
 * must be up to date before an event is reported.
 */
#include "services/analytics/analytics_helper.h"

#include "core/helpers/debug_output.h"
#include "core/save/sls.h"
#include "engine/platform/log.h"
#include "screens/tutorial/tutor_step.h"
#include "services/services.h"

namespace game {

using engine::Log;

namespace {

// Goes into the log lines of the stage events only.
constexpr int count = 1;
constexpr int kComplete = 100;  // Percent.

void Send(std::string_view name, const EventParameters& parameters) {
  Services::Current().events->LogEvent(name, parameters);
}

// Cuts off the fraction: 0.999 gives 99, so an unfinished level is not reported as 100.
int Percent(float progress) { return static_cast<int>(progress * kComplete); }

int LevelCount() { return SLS::Data().Game.LevelCount.Value(); }

// The attribution parameters shared by level start and end: level 12 gives the texts "12" and
// "level_12", with the session that ties the two calls together.
EventParameters DescribeLevel(int level) {
  return {{"level_id", std::to_string(level)},
          {"level_name", fmt::format("level_{}", level)},
          {"session_id", SLS::Data().Game.Session.ToString()}};
}

void TrackLevelEnd(int level, std::string result) {
  EventParameters parameters = DescribeLevel(level);
  parameters.push_back({"level_result", std::move(result)});
  const Services& services = Services::Current();
  services.attribution->Track(services.settings.level_end_token, parameters);
}

}  // namespace

void AnalyticsHelper::Init() {
  AppEventSink& sink = *Services::Current().app_events;
  if (sink.IsInitialized()) {
    sink.ActivateApp();
  } else {
    // The capture refers to the sink itself and not to the local name, so it stays valid after
    // Init returns, for as long as the sink lives.
    sink.Initialize([&sink] { sink.ActivateApp(); });
  }
}

void AnalyticsHelper::StartLevel(int lvl, std::string_view level_type) {
  // Raised before it is read: with 4 starts saved, this one is logged as count 5. The level's end
  // reads the count without raising it, so both log lines carry the same number.
  SLS::Data().Game.LevelCount.Add(1);
  LevelEventStart(lvl, LevelCount(), level_type);
  const Services& services = Services::Current();
  services.attribution->Track(services.settings.level_start_token, DescribeLevel(lvl));
}

void AnalyticsHelper::CompleteLevel(int time, int level, std::string_view level_type) {
  LevelEventFinish(level, LevelCount(), "win", time, kComplete, level_type);
  TrackLevelEnd(level, "win");
}

void AnalyticsHelper::FailLevel(int time, float progress, int level, std::string_view level_type) {
  LevelEventFinish(level, LevelCount(), "lose", time, Percent(progress), level_type);
  // The two sinks get different words for a loss: "lose" in the level_finish event, "fail" as the
  // attribution result. Reports that match on either depend on its exact text.
  TrackLevelEnd(level, "fail");
}

// Unlike a win or a loss, this makes no attribution call; a restart makes none either.
void AnalyticsHelper::GameClosed(int time, float progress, int level, std::string_view level_type) {
  LevelEventFinish(level, LevelCount(), "game_closed", time, Percent(progress), level_type);
}

void AnalyticsHelper::RestartLevel(int time, float progress, int /*lvl*/, std::string_view level_type) {
  // The level comes from the save and not from the argument, so a restart must be reported before
  // the saved level changes.
  LevelEventFinish(SLS::Data().Game.Level.Value(), LevelCount(), "restart", time, Percent(progress), level_type);
}

void AnalyticsHelper::LevelEventStart(int level, int level_count, std::string_view level_type) {
  Log::Info("level_start: level {}, count {}, type {}", level, level_count, level_type);
  // The event carries the total level from the save, while the app event carries the level that
  // was passed in; the two numbers can differ.
  Send("level_start", {{"level_number", SLS::Data().Game.TotalLevel()}});
  Services::Current().app_events->LogAppEvent("LevelStarted", level);
}

void AnalyticsHelper::LevelEventFinish(int level, int level_count, std::string_view result, int time, int percent,
                                       std::string_view level_type) {
  Log::Info("level_finish: level {}, count {}, result {}, time {}, progress {}, type {}", level, level_count, result,
            time, percent, level_type);
  Services::Current().app_events->LogAppEvent("LevelCompleted", level);
  Send("level_finish", {{"level_number", SLS::Data().Game.TotalLevel()}, {"result", std::string(result)}});
}

void AnalyticsHelper::StageEventStart(int stage_number, std::string_view stage_name) {
  Log::Info("stage_start {} {} {}", stage_number, stage_name, count);
  Send("stage_start", {{"stage_number", stage_number}});
}

void AnalyticsHelper::StageEventFinish(int stage_number, std::string_view stage_name, std::string_view result,
                                       int time) {
  Log::Info("stage_finish {} {} {} {} {}", stage_number, stage_name, count, result, time);
  Send("stage_finish", {{"stage_number", stage_number}, {"result", std::string(result)}});
}

void AnalyticsHelper::Tutor(int step) {
  const std::string_view name = NameOf(static_cast<TutorStep>(step));
  // Steps count from 0 but are reported from 1, after a fixed zero: step 2 gives "03_" and its
  // name. A step without a name is still sent, with an empty text.
  const std::string step_name = name.empty() ? "" : fmt::format("0{}_{}", step + 1, name);
  DebugPell::Massage(fmt::format("tutorial step {}", step_name));
  Send("tutorial", {{"step_name", step_name}});
}

void AnalyticsHelper::Upgrade(std::string_view /*upgrade_category*/, std::string_view upgrade_name,
                              std::string_view /*upgrade_type*/, int /*value*/, int /*upgrade_level*/) {
  Send("upgrade", {{"upgrade_name", std::string(upgrade_name)}});
}

void AnalyticsHelper::SkinUnlock(std::string_view /*skin_type*/, std::string_view skin_name,
                                 std::string_view /*skin_rarity*/, std::string_view /*unlock_type*/) {
  DebugPell::Massage(fmt::format("built or freed: {}", skin_name));
  // Only the name reaches the event; type, rarity and the way of unlocking are dropped.
  Send("building", {{"build_type", std::string(skin_name)}});
}

void AnalyticsHelper::Payment(std::string_view id, std::string_view currency, float price, std::string_view type) {
  const Product* listed = products::Find(id);
  // The price in the product list wins over the argument, which counts only for an id that the
  // list does not hold.
  const float amount = listed ? listed->dollars : price;
  const Services& services = Services::Current();
  services.attribution->TrackRevenue(services.settings.payment_token, amount, "USD", id);
  Send("payment_succeed", {{"inapp_id", std::string(id)},
                           {"currency", std::string(currency)},
                           {"price", amount},
                           {"inapp_type", std::string(type)}});
}

void AnalyticsHelper::SendEvent(std::string_view event_name, const Table& parameters) {
  EventParameters texts;
  // Values stay texts, so a number given as "5" reaches the sink as a string and not as an int.
  for (const auto& [name, value] : parameters) texts.push_back({name, value});
  Send(event_name, texts);
}

void AnalyticsHelper::EventTest(int level, int level_count) {
  Log::Info("event_test: level {}, count {}", level, level_count);
}

void ReportPurchase(std::string_view type, std::string_view name) {
  AnalyticsHelper::SkinUnlock(type, name, "common", "buy");
}

void ReportRescue(std::string_view type, std::string_view name) {
  AnalyticsHelper::SkinUnlock(type, name, "common", "save");
}

}  // namespace game
