/*
 * Equips the saved weapon again whenever the picker is shown, enlarges its button and opens the
 * slots that the saved train parts have earned.
 */
#include "screens/weapons/change_weapon_ui.h"

#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "engine/ui/button.h"
#include "player/hero/player.h"
#include "screens/travel/journey.h"

namespace game {

namespace {

constexpr float kSelectedScale = 1.2F;

}  // namespace

void ChangeWeaponUI::SetWeapon(int w) {
  for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->Owner().SetLocalScale(i == w ? kSelectedScale : 1);
  GameC::Instance->GameScene->Player->SetWeapon(w);
}

void ChangeWeaponUI::ShowInternal() {
  UIForm::ShowInternal();
  const GameData& game = SLS::Data().Game;
  SetWeapon(game.CurWeapon.Value());
  for (int part = 0; part < journey::kTrainPartCount; ++part) {
    if (!game.TrainParts[part]) continue;
    // Slot 0 depends on no part, so slots run one ahead: part 0 opens slot 1 and part 2 opens slot
    // 3.
    buttons.at(part + 1)->SetInteractable(true);
    locks.at(part + 1)->SetActive(false);
  }
}

}  // namespace game
