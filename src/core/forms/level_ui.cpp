/*
 * Writes the total level into its label each time the form is shown, and hands a restart on to the
 * game controller.
 */
#include "core/forms/level_ui.h"

#include "core/forms/text_format.h"
#include "core/game/game_c.h"
#include "core/save/sls.h"
#include "engine/platform/log.h"
#include "engine/ui/text.h"

namespace game {

void LevelUI::Restart() {
  engine::Log::Info("LevelUI - Restart");
  GameC::Instance->Restart();
}

void LevelUI::ShowInternal() {
  UIForm::ShowInternal();
  levelText->text = FormatNumbers(levelFormat, {static_cast<float>(SLS::Data().Game.TotalLevel())});
}

}  // namespace game
