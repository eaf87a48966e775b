/*
 * Answers questions about progress by reading the save at each call, so nothing is cached here.
 * IntroduceWeapons is the exception that acts, on the menu and the tutorial guide.
 */
#include "screens/travel/journey.h"

#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "screens/hud/menu_ui.h"
#include "screens/tutorial/tutor.h"
#include "screens/weapons/inventori_ui.h"

namespace game::journey {

int BuiltGenerators() {
  return static_cast<int>(std::ranges::count_if(SLS::Data().Game.Transformators, &BuildigInform::IsBuild));
}

int BuiltTracks() {
  return static_cast<int>(std::ranges::count_if(SLS::Data().Game.TrainTrack, &BuildigInform::IsBuild));
}

// Looks at index 9 alone, the tenth entry, and not at the generators before it.
bool HasPower() { return SLS::Data().Game.Transformators[kLastGenerator].IsBuild; }

bool HasRails() { return SLS::Data().Game.TrainTrack[kTrackCount - 1].IsBuild; }

// A part stops being carried once InstallFoundParts sets its PartsInTrain flag.
bool IsCarried(int part) { return SLS::Data().Game.TrainParts[part] && !SLS::Data().Game.PartsInTrain[part]; }

bool IsTrainReady() { return SLS::Data().Game.TrainParts[kTrainPartCount - 1] && HasRails() && HasPower(); }

void IntroduceWeapons() {
  const GameData& game = SLS::Data().Game;
  if (!game.TrainParts[0] || game.TrainParts[1] || game.InventoryTutorStep.Value() > kSelectWeapon) return;
  const InventoryShowButton& button = *MenuUI::Instance->InventoryShowButton;
  button.SetActive(true);
  button.Hand->SetActive(true);
  // A level without a weapon shop still gets the button and its hand.
  if (const auto chests = GameC::Instance->GameScene->SetWeaponShop) {
    Tutor::PointAt(chests.Get());
    chests->SetActive(true);
  }
}

}  // namespace game::journey
