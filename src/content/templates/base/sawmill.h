#pragma once

#include "base/wood/saw_mill.h"
#include "core/save/records.h"
#include "engine/scene/object.h"

namespace content {

struct Site;

/// 6 by 13, stacks included. The index is that in `SawMile`. Lumberjacks live 8 toward -z of the pad and want both
/// trees and a gear car within 70.
game::SawMill& AddSawMill(engine::Object& parent, const Site& site, game::World world, bool built);

}  // namespace content
