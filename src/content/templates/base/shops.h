#pragma once

#include "base/buildings/walk_in_points.h"
#include "base/buildings/walk_in_shop.h"
#include "engine/scene/object.h"

namespace content {

struct Site;

// All are 6 by 6 with the pad in front, and keep their records in `Buildings`.

game::HealShop& AddHealShop(engine::Object& parent, const Site& site);
game::WeaponShop& AddWeaponShop(engine::Object& parent, const Site& site);
game::UpduteDoorBuilding& AddDoorShop(engine::Object& parent, const Site& site);
game::UpduteTowerBuilding& AddTrapShop(engine::Object& parent, const Site& site);
game::FriendUpduteBuilding& AddSquadShop(engine::Object& parent, const Site& site);
game::Recruting& AddRecruitingShop(engine::Object& parent, const Site& site);

/// These two need no building, and use only the site's position and yaw.
game::ExchangeResourseBuilding& AddExchange(engine::Object& parent, const Site& site);
game::SetWeaponShop& AddChestStand(engine::Object& parent, const Site& site);

}  // namespace content
