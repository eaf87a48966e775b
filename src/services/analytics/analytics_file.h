#pragma once

#include <filesystem>
#include "services/analytics/sinks.h"

namespace game {

/// All three sinks as one file of JSON lines. A full file becomes `<name>.old`, in place of the one before.
class AnalyticsFile : public EventSink, public AppEventSink, public AttributionSink {
 public:
  static constexpr std::uintmax_t kMaxBytes = 1 << 20;

  explicit AnalyticsFile(std::filesystem::path path) : path_(std::move(path)) {}

  void LogEvent(std::string_view name, const EventParameters& parameters) override;

  bool IsInitialized() const override { return initialized_; }
  void Initialize(std::function<void()> on_ready) override;
  void ActivateApp() override;
  void LogAppEvent(std::string_view name, int value_to_sum) override;

  void Track(std::string_view token, const EventParameters& callback_parameters) override;
  void TrackRevenue(std::string_view token, float amount, std::string_view currency,
                    std::string_view transaction) override;

 private:
  void Append(std::string_view sink, std::string_view name, const EventParameters& parameters) const;

  std::filesystem::path path_;
  bool initialized_ = false;
};

}  // namespace game
