/*
 * Sets up the default services, with one shared AnalyticsFile behind all three analytics sinks;
 * replacing one of these pointers later leaves the other two on the file.
 */
#include "services/services.h"

#include "services/analytics/analytics_file.h"

namespace game {

Services::Services()
    : settings(ServiceSettings::Load()),
      store(std::make_unique<LocalStore>()),
      connect_to_reviews([] { return std::make_shared<LocalReviewService>(); }) {
  const auto file = std::make_shared<AnalyticsFile>(engine::Engine::Current().Options().data_dir / "analytics.jsonl");
  events = file;
  app_events = file;
  attribution = file;
}

}  // namespace game
