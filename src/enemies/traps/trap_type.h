#pragma once

namespace game {

/// A trap as enemies see it, which decides how it slows them.
enum class TrapType { ElectricGround, Saw, Tesla, Shreder, MachiteGun };

/// A trap's row in the upgrade tables.
enum class UpduteTypeTower { Gun, Shreder, Tesla, FireGun, ElectricGround, TeslaBall, None };

}  // namespace game
