#pragma once

#include "base/food/corn_farm.h"
#include "base/food/milk_farm.h"
#include "engine/scene/object.h"

namespace content {

struct Site;

/// 8 by 9, with the pad 7 in front. The field can be walked over, and touching it harvests.
game::CornFarm& AddCornFarm(engine::Object& parent, const Site& site);

/// 7 by 14, with stalls for three cows. The level adds the wild ones to `cows`, and sends them to the pad.
game::MilkFarm& AddMilkFarm(engine::Object& parent, const Site& site);

}  // namespace content
