#pragma once

#include <string>

namespace engine {
class JsonFields;
}  // namespace engine

namespace game {

/// `assets/services.json`, overridden member by member by a `services.json` in the data folder.
struct ServiceSettings {
  std::string time_server;  // As host:port.
  std::string probe_url;
  std::string site_url;
  std::string advert_key;  // Never logged.
  std::string interstitial_unit;
  std::string rewarded_unit;
  std::string banner_unit;
  std::string level_start_token;
  std::string level_end_token;
  std::string payment_token;

  /// Throws `engine::FatalError` for a file that cannot be used.
  static ServiceSettings Load();

  void Describe(engine::JsonFields& field);
};

}  // namespace game
