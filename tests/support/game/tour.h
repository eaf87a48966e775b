#pragma once

#include <string_view>

#include "support/game/game_harness.h"

namespace support {

/// Boots the real levels from the text of a save and spends a moment wherever saved numbers are used: on the surface,
/// in the screens that sell upgrades, in a wave and in the mine. What goes wrong is thrown, or left in the log.
void TourWithSave(GameHarness& game, std::string_view text);

}  // namespace support
