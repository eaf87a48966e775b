/*
 * Ties tutorial steps to the building records in the save, and uses that tie to restore what a
 * given saved step implies. The restoring only adds: it sets flags and raises levels, and never
 * clears or lowers one.
 */
#include "screens/tutorial/tutor_deeds.h"

#include "core/save/game_data.h"
#include "core/save/landmarks.h"

namespace game {

using enum TutorStep;

// The pointer leads into `game` itself, so writing through it changes the save data. Null means
// that the step has no record and must be judged in another way.
BuildigInform* DeedRecord(GameData& game, TutorStep step) {
  switch (step) {
    case OpenFirstFance:
      return &game.FireFance[0];
    case OpenSecondFireFance:
      return &game.FireFance[1];
    case OpenFirstBox:
    case BuildingTransformator:
      return &game.Transformators[0];
    case BuildingFirstFance:
      return &game.Doors[0];
    case MakeBoardsWeaponShop:
    case BuildWeaponShop:
      return &game.Buildings[kWeaponShopRecord];
    case FarmDinamitTrain:
    case OpenTrainFireFance:
      return &game.FireFance[2];
    case FarmDinamitFourFireFance:
    case OpenDinamitFourFireFance:
      return &game.FireFance[3];
    case FarmGears:
    case BuildTransformatorTwo:
      return &game.Transformators[1];
    case MakeBoardsCornFarm:
    case BuildCornFarm:
      return &game.Buildings[kFirstCornFarmRecord];
    default:
      return nullptr;
  }
}

// Only the last step of those that share a record builds it: the ones before it only gather.
void ImplyPassedSteps(GameData& game) {
  const int saved = game.TutorStep.Value();
  // Stopping at `FinishTutor` keeps a saved number beyond the last step from running the loop past
  // it.
  for (int step = 0; step < std::min(saved, static_cast<int>(FinishTutor)); ++step) {
    BuildigInform* record = DeedRecord(game, static_cast<TutorStep>(step));
    // Only the next step is compared, so steps that share a record must be neighbours. With the
    // save at `BuildWeaponShop`, the gathering step just before it marks nothing; the shop counts
    // as built once the save is past both.
    if (record && record != DeedRecord(game, static_cast<TutorStep>(step + 1))) record->IsBuild = true;
  }
  const auto passed = [saved](TutorStep step) { return saved > static_cast<int>(step); };
  // One above the wave, because `FarmMoney` counts as done only when the level is greater than
  // `kTutorialWave`.
  if (passed(FarmMoney)) game.Level.Edit() = std::max(game.Level.Value(), kTutorialWave + 1);
  if (passed(OpenTrainFireFance)) game.OpenTrain.Edit() = true;
  if (passed(BuyLumberJack)) game.UpduteSawMillWorkerLevel.Edit() = std::max(game.UpduteSawMillWorkerLevel.Value(), 1);
  if (passed(OpenFiveFirefance)) game.StartButtonConditions[kFirstLevelAfterTutorial] = true;
  for (std::size_t part = 0; part < game.PartsInTrain.size(); ++part) {
    if (game.PartsInTrain[part]) game.TrainParts[part] = true;
  }
}

}  // namespace game
