#pragma once

#include <string_view>

namespace game {

/// A first play ends at `FinishTutor`; the steps after it run only from a save that is already there.
enum class TutorStep {
  OpenFirstFance,
  OpenSecondFireFance,
  OpenFirstBox,
  BuildingTransformator,
  WoodMining,
  MoveToSawmill,
  MakeBoards,
  BuildingFirstFance,
  FarmMoney,
  FarmGearsTower,
  BuildTower,
  MakeBoardsWeaponShop,
  BuildWeaponShop,
  FarmDinamitTrain,
  OpenTrainFireFance,
  FarmDinamitFourFireFance,
  OpenDinamitFourFireFance,
  FarmGears,
  BuildTransformatorTwo,
  BuildTransformatorThree,
  MakeBoardsCornFarm,
  BuildCornFarm,
  BuyLumberJack,
  FarmDinamitFiveFireFance,
  OpenFiveFirefance,
  FinishTutor,
  BuildFireFance,
  MoveToSawmillGet,
  BuildHotel,
  CheckWoodLog,
  WoodMiningForRepair,
  MoveToSawmillForRepair,
  FixGenerator,
};

/// Winning this level's wave completes whichever step is current, and is the deed of `FarmMoney`.
inline constexpr int kTutorialWave = 2;

/// The first of the start conditions that the end of the tutorial sets.
inline constexpr int kFirstLevelAfterTutorial = 4;

/// Empty for a number that is no step.
std::string_view NameOf(TutorStep step);

}  // namespace game
