#pragma once

#include "content/levels/layout.h"
#include "screens/tutorial/tutor_step.h"

/// What the files of the first world share. Its map is at the top of farm.cpp.
namespace content::farm {

/// How far north the road from the meadow to the station runs, and the wall of the base.
inline constexpr float kCrossroad = 44;
inline constexpr float kWallNorth = 84;

void Aim(Layout& layout, game::TutorStep step, Object& target);

/// The tutorial brings this drop point out when its step comes.
void AimAtHidden(Layout& layout, game::TutorStep step, const game::Building& building);

/// The generators, each with the buildings that it reveals.
void AddGroups(Layout& layout);
void AddScenery(Layout& layout);

}  // namespace content::farm
