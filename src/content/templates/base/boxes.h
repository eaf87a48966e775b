#pragma once

#include <vector>

#include "base/boxes/boss_box.h"
#include "base/boxes/reward_box.h"
#include "base/boxes/reward_box_weapon_purchase.h"
#include "engine/scene/template.h"
#include "screens/rewards/reward_chest.h"

namespace content {

// A box is 2 by 2.6 and no obstacle; the hero opens it from within 2.8.

/// The tutorial's free box, which never comes back.
game::RewardBox& AddFirstBox(engine::Object& parent, engine::Vec3 position, int gears, int coins);

/// A box for an advert, or a free one, that comes back each minute. Hide its parent to hide it for good.
game::RewardBox& AddRewardBox(engine::Object& parent, engine::Vec3 position, bool free = false);

/// A group of diamond boxes for an advert.
game::BoxSpawnerWeaponPurchase& AddDiamondBoxes(engine::Object& parent, const std::vector<engine::Vec3>& positions,
                                                int diamonds = 10, int purchase_diamonds = 10);

engine::Template<game::BossBox> BossBoxTemplate(const game::RewardChest::Contents& chest, int lock_type);

}  // namespace content
