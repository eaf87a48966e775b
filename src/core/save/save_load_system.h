#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include "core/save/save_load_data.h"
#include "engine/scene/component.h"

namespace game {

/// Holds the live save tree, reads it when it is created and writes it to the preference store.
class SaveLoadSystem : public engine::Component {
 public:
  static constexpr const char* DataKey = "Data";
  static inline engine::Ref<SaveLoadSystem> Instance;

  SaveLoadData Data;

  /// How many weapons the game has, which bounds the saved choice.
  int weapon_count = 1;

  /// Writes at once after a quiet second of game time, and otherwise when that second ends.
  void Save();

  /// Writes at once, but stores the text only while a level controller exists.
  void SaveData();

  int SaveCounter() const { return saveCounter; }

  /// How many texts of the tree were made for the store, which is at most one a frame and one a flush.
  int TextCounter() const { return textCounter; }

 private:
  static constexpr float saveDelay = 1;

  engine::HookOrder Order() const override;
  void WhenCreated() override;
  void WhenQuitting() override;
  void EachLateFrame() override;

  void Write();
  void Store();
  /// True when the text was read in part, or not at all.
  bool Load();
  bool TryRead(const std::string& text, std::string_view what);
  void ReadMostOf(const std::optional<std::string>& text, const std::optional<std::string>& backup);
  static void ForgetUnreadCooldowns(const std::string& text, SaveLoadData& read);
  engine::Routine Throttle();

  engine::RoutineHandle throttle;
  int saveCounter = 0;
  int textCounter = 0;
  std::uint64_t storedFrame = std::numeric_limits<std::uint64_t>::max();
  bool held = false;
  float delay = 0;
  bool needSave = false;
};

}  // namespace game
