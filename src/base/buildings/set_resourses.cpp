/*
 * Forwards payments to the building and shows its remaining cost after each, keeping no count of
 * its own.
 */
#include "base/buildings/set_resourses.h"

#include "base/buildings/building.h"
#include "core/helpers/showing.h"

namespace game {

void SetResourses::Init() const { ShowNumber(costText, NeedToBuild()); }

int SetResourses::NeedToBuild() const { return building->NeedToBuild(); }

void SetResourses::Building(int i) const {
  building->Build(i);
  Init();
}

}  // namespace game
