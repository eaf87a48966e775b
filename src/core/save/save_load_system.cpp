#include "core/save/save_load_system.h"

#include "core/level/game_scene.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/clock.h"
#include "screens/tutorial/tutor_deeds.h"
#include "services/clock/cooldown.h"

namespace game {

using engine::Log;
using engine::Preferences;

void detail::SaveSoon() {
  if (SaveLoadSystem::Instance) SaveLoadSystem::Instance->Save();
}

void SaveLoadSystem::Save() {
  if (throttle.IsRunning()) {
    needSave = true;
  } else {
    SaveData();
  }
}

void SaveLoadSystem::SaveData() {
  Write();
  if (!throttle.IsRunning()) throttle = StartRoutine(Throttle());
}

// A text costs the whole tree, so a frame makes one at most: a write asked for after it waits for the next frame's
// end, or for a flush, which takes it at once.
void SaveLoadSystem::Write() {
  if (GameScene::Current()) {
    if (storedFrame == engine::Clock::FrameCount()) {
      held = true;
    } else {
      Store();
    }
  }
  ++saveCounter;
  needSave = false;
  delay = saveDelay;
}

void SaveLoadSystem::Store() {
  Preferences::Current().Set(DataKey, engine::ToJson(Data));
  storedFrame = engine::Clock::FrameCount();
  held = false;
  ++textCounter;
}

void SaveLoadSystem::EachLateFrame() {
  if (held && storedFrame != engine::Clock::FrameCount()) Store();
}

// Other quit hooks may still change the tree.
engine::HookOrder SaveLoadSystem::Order() const { return {.quit = std::numeric_limits<int>::max()}; }

// What was read from a damaged text is stored before play goes on, so that whatever ends the game in its first
// minute, the next start goes on from no less: until then the damaged text stays where it is.
void SaveLoadSystem::WhenCreated() {
  if (!Instance) Instance = this;
  const bool salvaged = Load();
  Data.Game.BringIntoRange(weapon_count);
  Data.TutorialData.BringIntoRange();
  if (salvaged) {
    ImplyPassedSteps(Data.Game);
    Preferences::Current().Set(DataKey, engine::ToJson(Data));
    Preferences::Current().Flush();
  }
  // What waits for the quiet second to end goes with the flush, which may be the last before the game ends.
  Preferences::Current().OnFlush.Add(*this, [this] {
    if (needSave) Write();
    if (held) Store();
  });
}

void SaveLoadSystem::WhenQuitting() {
  SaveData();
  Preferences::Current().Flush();
}

// An empty text is damaged too, since no save is ever empty, and so is one that lacks anything that the writer writes.
// A missing one with a backup beside it is the trace of a start that set a damaged save aside and then could not store
// the backup in its place. Only a text that was read whole is ever left where a flush makes it the backup.
bool SaveLoadSystem::Load() {
  Preferences& store = Preferences::Current();
  const std::optional<std::string> text = store.Get(DataKey);
  if (text) {
    if (TryRead(*text, "save")) return false;
    Log::Warning("The damaged save is kept as {}.", store.SetAside(DataKey).string());
  }

  const std::optional<std::string> backup = store.GetBackup(DataKey);
  if (backup) {
    if (TryRead(*backup, "backup")) {
      // At once, so that the save is whole again before anything else can fail.
      store.Set(DataKey, *backup);
      store.Flush();
      if (text) {
        Log::Warning("Going on from the backup.");
      } else {
        Log::Warning("There is no save, so going on from the backup.");
      }
      return false;
    }
    Log::Warning("The damaged backup is kept as {}.", store.SetBackupAside(DataKey).string());
  } else if (!text) {
    return false;
  }
  ReadMostOf(text, backup);
  return true;
}

// Every member of the tree has been written since the first save the game made, so a whole text holds them all. A
// member added later is one that older saves lack, and has to be read as such rather than make them damaged.
bool SaveLoadSystem::TryRead(const std::string& text, std::string_view what) {
  try {
    engine::FromJson(text, Data, engine::JsonMode::kExact);
    return true;
  } catch (const engine::JsonError& error) {
    Log::Warning("The {} cannot be read: {}", what, error.what());
    Data = {};
    return false;
  }
}

// Neither is whole: each is read as far as it goes, and the one that holds more of the game goes on, the save when
// they tie. A text that holds nothing of it starts a new game.
void SaveLoadSystem::ReadMostOf(const std::optional<std::string>& text, const std::optional<std::string>& backup) {
  std::size_t most = 0;
  std::string_view from;
  for (const auto& [candidate, what] : {std::pair{&text, "save"}, std::pair{&backup, "backup"}}) {
    if (!*candidate) continue;
    SaveLoadData read;
    const std::size_t values = engine::FromJson(**candidate, read, engine::JsonMode::kSalvage);
    if (values <= most) continue;
    ForgetUnreadCooldowns(**candidate, read);
    Data = std::move(read);
    most = values;
    from = what;
  }
  if (from.empty()) {
    Log::Warning("Starting a new game.");
  } else {
    Log::Warning("Going on from what the damaged {} holds, and the rest as in a new game.", from);
  }
}

// A cooldown record that was not read whole holds no start to count from; read again over other values, it shows
// which of its members the text lacks.
void SaveLoadSystem::ForgetUnreadCooldowns(const std::string& text, SaveLoadData& read) {
  const auto records = [](GameData& game) {
    return std::array{&game.GameEventDataDaly, &game.GameEventDataPurchase, &game.GameEventData};
  };
  SaveLoadData other;
  for (GameEventData* record : records(other.Game)) *record = {.Started = true, .Finished = true, .StartedTime = 1};
  engine::FromJson(text, other, engine::JsonMode::kSalvage);
  const auto others = records(other.Game);
  for (std::size_t i = 0; i < others.size(); ++i) {
    if (*records(read.Game)[i] != *others[i]) ForgetCooldownStart(*records(read.Game)[i]);
  }
}

// One runs at a time: each write begins its quiet second again, and what was asked for meanwhile is written when
// that second ends.
engine::Routine SaveLoadSystem::Throttle() {
  while (delay > 0) {
    co_await engine::NextFrame{};
    delay -= engine::Clock::Delta();
    if (delay <= 0 && needSave) Write();
  }
}

}  // namespace game
