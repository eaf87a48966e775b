#pragma once

#include <array>
#include <string_view>

namespace game {

/// What a drop point takes: coins, wood, boards, dynamite, gears or food.
enum class ResoursesType { Money, Log, Board, Lighter, Gear, Meet, None };

constexpr std::string_view NameOf(ResoursesType type) {
  constexpr std::array<std::string_view, 7> kNames{"Money", "Log", "Board", "Lighter", "Gear", "Meet", "None"};
  return kNames.at(static_cast<std::size_t>(type));
}

}  // namespace game
