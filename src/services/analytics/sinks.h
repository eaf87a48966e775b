#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

struct EventParameter {
  std::string name;
  std::variant<int, float, std::string> value;
};
using EventParameters = std::vector<EventParameter>;

/// Takes named events with typed parameters. Like the other sinks it reports nothing back.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

/// Takes events with a value to sum.
class AppEventSink {
 public:
  virtual ~AppEventSink() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(std::function<void()> on_ready) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(std::string_view name, int value_to_sum) = 0;
};

/// Takes events by token.
class AttributionSink {
 public:
  virtual ~AttributionSink() = default;
  virtual void Track(std::string_view token, const EventParameters& callback_parameters) = 0;
  virtual void TrackRevenue(std::string_view token, float amount, std::string_view currency,
                            std::string_view transaction) = 0;
};

}  // namespace game
