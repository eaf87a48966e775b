#pragma once

namespace game {

enum class LevelResult { Win, Lose, Restart };

}  // namespace game
