#pragma once

#include "content/art/model.h"
#include "content/templates/actors/toughness.h"
#include "player/workers/fermer_spawner.h"
#include "player/workers/lumberjack.h"
#include "player/workers/repair_man.h"

namespace content {

engine::Template<game::Lumberjack> LumberjackTemplate();

/// The repairman alone, not yet freed. A level places him with `AddCagedRepairMan`.
game::RepairMan& AddRepairMan(Object& parent);

engine::Template<game::Fermer> FarmerTemplate();

/// The farmer appears at `at`, facing `heading` degrees about y, and his chasers 7 units behind that.
game::MoveFermerSpawner& AddFarmerSpawnPoint(Object& parent, Vec3 at, float heading, const Toughness& chasers = {});

/// Standing in one piece, for icons and bystanders.
Model LumberjackModel();
Model RepairManModel();
Model FarmerModel();

}  // namespace content
