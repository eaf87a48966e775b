#pragma once

#include "enemies/traps/arc_towers.h"
#include "enemies/traps/floor_traps.h"
#include "enemies/traps/turrets.h"
#include "engine/scene/object.h"

namespace content {

struct Site;

// The towers are 3 by 3, with the drop point 4.5 in front. Guns reach 16, flames 13 and arcs 11.

game::Machine& AddGunTower(engine::Object& parent, const Site& site);
game::FireGun& AddFireTower(engine::Object& parent, const Site& site);
game::Tesla& AddTeslaTower(engine::Object& parent, const Site& site);
game::TeslaBall& AddTeslaBall(engine::Object& parent, const Site& site);

// The floors are 6 by 7 and can be walked over. The drop point is in their middle.

game::Shreder& AddShredder(engine::Object& parent, const Site& site);
game::ElectricGround& AddElectricFloor(engine::Object& parent, const Site& site);

}  // namespace content
