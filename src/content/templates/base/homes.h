#pragma once

#include "base/buildings/fermer_house.h"
#include "base/buildings/player_hospital.h"
#include "base/food/kitchen.h"
#include "core/save/records.h"
#include "engine/scene/object.h"

namespace content {

struct Site;

/// 6 by 6, a tent until it is built. The hero heals on the pad and lies on a cot beside it, 4 toward +z; the
/// drop point is on the other side, 4.6 toward -z.
game::PlayerHospital& AddHospital(engine::Object& parent, const Site& site);

/// 6 by 6. It always takes boards, and is paid on its pad, where the farmers go too.
game::FermerHouse& AddHotel(engine::Object& parent, const Site& site, int rooms, game::World world);

/// 6 by 6, with three stools on either side of the pad: keep 12 by 14 free.
game::Kitchen& AddKitchen(engine::Object& parent, const Site& site);

/// 4 by 4, with the dog's bowl beside the pad. It always stands; the cost is that of a repair.
game::DogHouse& AddDogHouse(engine::Object& parent, const Site& site);

}  // namespace content
