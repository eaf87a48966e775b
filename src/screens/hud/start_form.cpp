/*
 * Fills in the level's number on showing, then hides only its panel after `textShowTime`; the form
 * itself stays.
 */
#include "screens/hud/start_form.h"

#include "core/routines/routine_template.h"
#include "core/save/sls.h"
#include "engine/ui/text.h"

namespace game {

void StartForm::ShowInternal() {
  UIForm::ShowInternal();
  levelText->SetNumber(SLS::Data().Game.TotalLevel());
  RoutineTemplate::WaitAndDoRoutine(*this, textShowTime, [this] { levelPanel->SetActive(false); });
}

}  // namespace game
