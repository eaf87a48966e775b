#pragma once

#include <vector>

#include "core/level/game_scene.h"

namespace support {

/// Gives both worlds of a bare level one wave of common enemies for each count. They stay away for an hour, but for
/// the first, so a test can count their deaths itself.
void AddSlowWaves(engine::Object& root, game::GameScene& scene, const std::vector<int>& counts);

}  // namespace support
