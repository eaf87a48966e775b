#include "core/save/save_load_system.h"

#include "core/level/game_scene.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/clock.h"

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

void SaveLoadSystem::Write() {
  if (GameScene::Current()) Preferences::Current().Set(DataKey, engine::ToJson(Data));
  ++saveCounter;
  needSave = false;
  delay = saveDelay;
}

// Other quit hooks may still change the tree.
engine::HookOrder SaveLoadSystem::Order() const { return {.quit = std::numeric_limits<int>::max()}; }

void SaveLoadSystem::WhenCreated() {
  if (!Instance) Instance = this;
  Load();
  Data.Game.BringIntoRange(weapon_count);
  int& pages = Data.TutorialData.PassedPages.Edit();
  pages = std::max(pages, 0);
}

void SaveLoadSystem::WhenQuitting() {
  SaveData();
  Preferences::Current().Flush();
}

// An empty text is damaged too, since no save is ever empty. A missing one with a backup beside it is the trace of a
// start that set a damaged save aside and then could not store the backup in its place.
void SaveLoadSystem::Load() {
  Preferences& store = Preferences::Current();
  const std::optional<std::string> text = store.Get(DataKey);
  if (text) {
    if (TryRead(*text, "save")) return;
    Log::Warning("The damaged save is kept as {}.", store.SetAside(DataKey).string());
  }

  const std::optional<std::string> backup = store.GetBackup(DataKey);
  if (!backup) {
    if (text) Log::Warning("Starting a new game.");
    return;
  }
  if (TryRead(*backup, "backup")) {
    // At once, so that the save is whole again before anything else can fail.
    store.Set(DataKey, *backup);
    store.Flush();
    if (text) {
      Log::Warning("Going on from the backup.");
    } else {
      Log::Warning("There is no save, so going on from the backup.");
    }
    return;
  }
  Log::Warning("The damaged backup is kept as {}.", store.SetBackupAside(DataKey).string());
  Log::Warning("Starting a new game.");
}

bool SaveLoadSystem::TryRead(const std::string& text, std::string_view what) {
  try {
    engine::FromJson(text, Data, engine::JsonMode::kLenient);
    return true;
  } catch (const engine::JsonError& error) {
    Log::Warning("The {} cannot be read: {}", what, error.what());
    Data = {};
    return false;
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
