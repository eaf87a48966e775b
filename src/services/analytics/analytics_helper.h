#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// Turns moments of the game into analytics events. It owns every event name and parameter; an argument that an
/// event does not carry reaches only the log, or nothing. Times are whole seconds and `progress` is a fraction.
class AnalyticsHelper {
 public:
  using Table = std::vector<std::pair<std::string, std::string>>;

  static void Init();

  /// Also counts the wave as started in the save.
  static void StartLevel(int lvl, std::string_view level_type);
  static void CompleteLevel(int time, int level, std::string_view level_type);
  static void FailLevel(int time, float progress, int level, std::string_view level_type);
  static void GameClosed(int time, float progress, int level, std::string_view level_type);
  static void RestartLevel(int time, float progress, int lvl, std::string_view level_type);
  static void LevelEventStart(int level, int level_count, std::string_view level_type);
  static void LevelEventFinish(int level, int level_count, std::string_view result, int time, int percent,
                               std::string_view level_type);

  static void StageEventStart(int stage_number, std::string_view stage_name);
  static void StageEventFinish(int stage_number, std::string_view stage_name, std::string_view result, int time);

  static void Tutor(int step);
  static void Upgrade(std::string_view upgrade_category, std::string_view upgrade_name, std::string_view upgrade_type,
                      int value, int upgrade_level);
  static void SkinUnlock(std::string_view skin_type, std::string_view skin_name, std::string_view skin_rarity,
                         std::string_view unlock_type);
  static void Payment(std::string_view id, std::string_view currency, float price, std::string_view type);
  static void SendEvent(std::string_view event_name, const Table& parameters);
  static void EventTest(int level, int level_count);
};

/// The unlock events of what the player builds or buys, and of whom he frees.
void ReportPurchase(std::string_view type, std::string_view name);
void ReportRescue(std::string_view type, std::string_view name);

}  // namespace game
