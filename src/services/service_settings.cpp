/*
 * Reads the packaged settings first and then lays an optional file from the data folder over the
 * same object, with Describe tying each JSON key to its member.
 */
#include "services/service_settings.h"

#include "engine/platform/assets.h"
#include "engine/scene/engine.h"

namespace game {

ServiceSettings ServiceSettings::Load() {
  auto settings = engine::LoadAsset<ServiceSettings>("services");
  const std::filesystem::path own = engine::Engine::Current().Options().data_dir / "services.json";
  std::error_code unreadable;
  // With an error code, exists() returns false on a failure instead of throwing, and the packaged
  // values stand.
  if (std::filesystem::exists(own, unreadable)) engine::ReadJsonFile(own, settings, engine::JsonMode::kLenient);
  return settings;
}

void ServiceSettings::Describe(engine::JsonFields& field) {
  field("time_server", time_server);
  field("probe_url", probe_url);
  field("site_url", site_url);
  field("advert_key", advert_key);
  field("interstitial_unit", interstitial_unit);
  field("rewarded_unit", rewarded_unit);
  field("banner_unit", banner_unit);
  field("level_start_token", level_start_token);
  field("level_end_token", level_end_token);
  field("payment_token", payment_token);
}

}  // namespace game
