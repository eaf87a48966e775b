#pragma once

#include <memory>
#include "engine/scene/engine.h"
#include "services/analytics/sinks.h"
#include "services/review/review_service.h"
#include "services/service_settings.h"
#include "services/shop/store.h"

namespace game {

/// The game's ties to the outside, but for the adverts, which need a place on the screen. Each starts as a local
/// stand-in, and a real service can be put in its place.
struct Services : engine::System {
  /// Reads the settings on first use, so first use it while a scene is built.
  static Services& Current() { return engine::Engine::Current().Use<Services>(); }

  Services();

  ServiceSettings settings;
  std::shared_ptr<EventSink> events;
  std::shared_ptr<AppEventSink> app_events;
  std::shared_ptr<AttributionSink> attribution;
  std::unique_ptr<Store> store;
  std::function<std::shared_ptr<ReviewService>()> connect_to_reviews;

  /// No reading of the network clock has had an answer yet, or the last one had none.
  bool clock_in_doubt = true;
};

}  // namespace game
