#pragma once

#include "core/level/game_scene.h"

namespace content {

/// The stage that the inventory looks at, out of the level's sight. The hero stands in the upper half of the picture.
void AddWeaponStand(engine::Object& parent, game::GameScene& scene);

}  // namespace content
