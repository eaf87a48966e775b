#pragma once

namespace game {

// The entries of `GameData::Buildings` that rules ask for by number. The levels must give these buildings these
// indices.
inline constexpr int kWeaponShopRecord = 1;
inline constexpr int kFirstCornFarmRecord = 3;
inline constexpr int kSecondHealShopRecord = 12;

}  // namespace game
