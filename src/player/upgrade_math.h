#pragma once

namespace game {

/// A value raised by a percentage.
constexpr float WithBonus(float value, float percent) { return value + value * (percent / 100); }

}  // namespace game
