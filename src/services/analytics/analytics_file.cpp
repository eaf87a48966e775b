/*
 * Writes the events of all three sinks to one file, each as a line that names its sink. Every call
 * ends in Append, which first moves a full file aside and then opens the file anew to add its
 * line.
 */
#include "services/analytics/analytics_file.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/platform/json.h"

namespace game {

using engine::JsonQuoted;

namespace {

constexpr std::string_view kEvents = "events";
constexpr std::string_view kAppEvents = "app_events";
constexpr std::string_view kAttribution = "attribution";

std::string MembersOf(const EventParameters& parameters) {
  std::string members;
  for (const auto& [name, value] : parameters) {
    if (!members.empty()) members += ',';
    members += JsonQuoted(name) + ':' + std::visit([](const auto& held) { return engine::ToJson(held); }, value);
  }
  return members;
}

}  // namespace

void AnalyticsFile::LogEvent(std::string_view name, const EventParameters& parameters) {
  Append(kEvents, name, parameters);
}

void AnalyticsFile::Initialize(std::function<void()> on_ready) {
  // Set before the callback, which runs before this call returns.
  initialized_ = true;
  on_ready();
}

void AnalyticsFile::ActivateApp() { Append(kAppEvents, "ActivateApp", {}); }

void AnalyticsFile::LogAppEvent(std::string_view name, int value_to_sum) {
  Append(kAppEvents, name, {{"value_to_sum", value_to_sum}});
}

void AnalyticsFile::Track(std::string_view token, const EventParameters& callback_parameters) {
  Append(kAttribution, token, callback_parameters);
}

void AnalyticsFile::TrackRevenue(std::string_view token, float amount, std::string_view currency,
                                 std::string_view transaction) {
  Track(token,
        {{"revenue", amount}, {"currency", std::string(currency)}, {"transaction_id", std::string(transaction)}});
}

// An event that cannot be written is dropped: the save reports a full disk, and the game does not need these.
void AnalyticsFile::Append(std::string_view sink, std::string_view name, const EventParameters& parameters) const {
  std::error_code failure;
  // For a missing file the size comes back as the largest value with `failure` set, so the error
  // must be tested too, after the call; otherwise the first write would try to rename nothing.
  if (std::filesystem::file_size(path_, failure) >= kMaxBytes && !failure) {
    std::filesystem::rename(path_, path_.string() + ".old", failure);
    if (failure) return;
  }
  // Doubled braces print as one: LogAppEvent("LevelStarted", 3) gives
  // {"sink":"app_events","name":"LevelStarted","params":{"value_to_sum":3}}.
  std::ofstream(path_, std::ios::app) << fmt::format(R"({{"sink":"{}","name":{},"params":{{{}}}}})", sink,
                                                     JsonQuoted(name), MembersOf(parameters))
                                      << '\n';
}

}  // namespace game
