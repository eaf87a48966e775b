#pragma once

#include "base/wood/bunch_of_gears.h"
#include "base/wood/car_gear.h"
#include "base/wood/tree.h"
#include "engine/scene/object.h"

namespace content {

enum class Foliage { kGreen, kAutumn };

/// 4 across and 6 tall; it yields twice `hp`. Its stump, which stays, is beside it under a common parent.
game::Tree& AddChoppableTree(engine::Object& parent, engine::Vec3 position, Foliage foliage, int hp = 5);

/// 2.6 by 5; workers stand in front. It gives `hits` times `gears_per_hit`, and refills in 20 s.
game::CarGear& AddGearCar(engine::Object& parent, engine::Vec3 position, float yaw, int gears_per_hit = 1,
                          int hits = 10);

/// 3 across; it gives 8 times `gears_per_hit`, once. The index is that in `ExtraResours`.
game::BunchOfGears& AddGearPile(engine::Object& parent, engine::Vec3 position, int index, int gears_per_hit = 1);

}  // namespace content
