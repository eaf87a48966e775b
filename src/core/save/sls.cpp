/*
 * Forwards to the one SaveLoadSystem instance, which must exist before Data or Save is called;
 * Clear goes straight to the preference store.
 */
#include "core/save/sls.h"

#include "core/save/save_load_system.h"
#include "engine/platform/preferences.h"

namespace game {

SaveLoadData& SLS::Data() { return SaveLoadSystem::Instance->Data; }

void SLS::Save() { SaveLoadSystem::Instance->SaveData(); }

void SLS::Clear() { engine::Preferences::Current().Set(SaveLoadSystem::DataKey, engine::ToJson(SaveLoadData())); }

}  // namespace game
