/*
 * Switches the collider on a node's own object for the derived classes.
 */
#include "base/wood/resours_object.h"

#include "engine/physics/collider.h"

namespace game {

void ResoursObject::SetColliderEnabled(bool enabled) const { Owner().Require<engine::Collider>().SetEnabled(enabled); }

}  // namespace game
