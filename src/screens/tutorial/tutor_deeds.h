#pragma once

#include "screens/tutorial/tutor_step.h"

namespace game {

struct BuildigInform;
struct GameData;

/// The record of what completes the step, for a step whose deed is a building that the save alone names. A step that
/// gathers for a building shares the record with the step that builds it.
BuildigInform* DeedRecord(GameData& game, TutorStep step);

/// Makes true what the steps before the saved one did, as a whole save always holds it: the buildings they built, the
/// train they opened, the wave they won, the worker they bought; and the parts that the train holds count as found.
/// A save read in part may have lost any of it, and without it the game could not be played to its end.
void ImplyPassedSteps(GameData& game);

}  // namespace game
