#pragma once

#include <array>

#include "content/art/model.h"

namespace content {

/// The traps, standing on their origin and facing +z.
namespace trap_models {

/// Where a turret's head turns, and how far ahead of that its barrels end.
inline constexpr Vec3 kPivot{0, 4.1F, 0};
inline constexpr float kBarrelLength = 2.1F;

/// Where the arcs start. The tower has two such horns, mirrored in x.
inline constexpr Vec3 kTeslaHorn{0.95F, 5.2F, 0};
inline constexpr Vec3 kTeslaOrb{0, 4.6F, 0};

Model GunStand();
Model GunHead();
Model FireStand();
Model FireHead();
Model TeslaTower();
Model TeslaGlow();
Model TeslaBallStand();
Model TeslaBallGlow();
Model ShredderBed();
Model ElectricFloor();
Model ElectricFloorGlow();

/// Lies flat. The shredder has one at each of these points.
Model Blade();
inline constexpr std::array<Vec3, 4> kBladePoints{
    {{-1.6F, 0.4F, -1.35F}, {1.6F, 0.4F, -1.35F}, {-1.6F, 0.4F, 1.35F}, {1.6F, 0.4F, 1.35F}}};

}  // namespace trap_models

/// A whole trap for its icon, by its row in the upgrade tables.
Model TrapPortraitModel(int kind);

}  // namespace content
