/*
 * Switches on the objects of one power group, either directly, with the power of the buildings
 * among them set on the way, or by giving the group to the camera.
 */
#include "base/power/building_new_build.h"

#include "base/buildings/building.h"
#include "core/camera/camera_mover.h"
#include "core/level/game_scene.h"

namespace game {

void BuildingNewBuild::Show(int i, bool destroy) const {
  for (const auto& member : Objects.at(i).Objects) {
    if (!member) continue;
    member->SetActive(true);
    auto* building = member->Get<Building>();
    // Members that are not buildings are still shown; they just have no power to switch.
    if (!building) continue;
    if (destroy) {
      building->TurnOffEnergy();
    } else {
      building->TurnOnEnergy();
    }
  }
}

void BuildingNewBuild::Build(int i) const { RunningLevel()->Camera->ShowObject(Objects.at(i).Objects, true, true, 0); }

}  // namespace game
