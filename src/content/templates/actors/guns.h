#pragma once

#include <vector>

#include "content/art/model.h"
#include "player/weapons/weapon.h"

namespace content {

/// In the order of the weapon numbers.
enum Gun { kPistol, kRifle, kMachineGun, kSniperRifle, kFlameThrower, kFrostGun, kGunCount };

/// With that many of its parts fitted, centred on its origin, the barrel along +z. From 1.5 to 3.5 long.
Model GunModel(int gun, int parts = 4);

/// Adds the gun at a figure's grip and returns its parts: the plain gun, and then, hidden, one for each further grade.
std::vector<engine::Ref<Object>> AddGunParts(Object& holder, int gun);

/// A working gun. Its shots leave level from the chest of `owner`'s object, so that no recoil spoils the aim.
game::Weapon& AddGun(Object& hand, int gun, game::PlayerBase& owner);

bool IsTwoHanded(int gun);

}  // namespace content
