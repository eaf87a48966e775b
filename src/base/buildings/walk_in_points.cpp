/*
 * Puts the chest out and hides the help marker each time the stand is enabled.
 */
#include "base/buildings/walk_in_points.h"

#include "core/helpers/showing.h"

namespace game {

void SetWeaponShop::WhenEnabled() {
  SetShown(weaponChest, true);
  SetShown(helpMarker, false);
}

}  // namespace game
