// Any text is either refused as a save, or read into a tree that is stored and read again without change.

#include "core/save/save_load_data.h"
#include "fuzz/findings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kWeapons = 6;
  game::SaveLoadData save;
  try {
    engine::FromJson(fuzz::AsText(data, size), save, engine::JsonMode::kSalvage);
  } catch (const engine::JsonError&) {
    return 0;
  }
  save.Game.BringIntoRange(kWeapons);
  save.TutorialData.BringIntoRange();

  const std::string stored = engine::ToJson(save);
  game::SaveLoadData again;
  engine::FromJson(stored, again, engine::JsonMode::kExact);
  fuzz::Require(engine::ToJson(again) == stored, "the save changes when it is read back");
  return 0;
}
