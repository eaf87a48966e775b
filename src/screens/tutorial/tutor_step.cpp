/*
 * Turns a tutorial step into its name by using the step's number as an index into a fixed table.
 * The table holds names and no step values, so position alone links the two, and the order here
 * has to follow the enum in the header. A number outside the table gives an empty view instead of
 * a read past its end.
 */
#include "screens/tutorial/tutor_step.h"

#include <array>

namespace game {

std::string_view NameOf(TutorStep step) {
  // Entry 0 belongs to OpenFirstFance and entry 25 to FinishTutor. A step inserted in the enum
  // without its name at the same place would shift the names of the steps after it, and the code
  // would still compile.
  static constexpr std::array kNames{"OpenFirstFance",
                                     "OpenSecondFireFance",
                                     "OpenFirstBox",
                                     "BuildingTransformator",
                                     "WoodMining",
                                     "MoveToSawmill",
                                     "MakeBoards",
                                     "BuildingFirstFance",
                                     "FarmMoney",
                                     "FarmGearsTower",
                                     "BuildTower",
                                     "MakeBoardsWeaponShop",
                                     "BuildWeaponShop",
                                     "FarmDinamitTrain",
                                     "OpenTrainFireFance",
                                     "FarmDinamitFourFireFance",
                                     "OpenDinamitFourFireFance",
                                     "FarmGears",
                                     "BuildTransformatorTwo",
                                     "BuildTransformatorThree",
                                     "MakeBoardsCornFarm",
                                     "BuildCornFarm",
                                     "BuyLumberJack",
                                     "FarmDinamitFiveFireFance",
                                     "OpenFiveFirefance",
                                     "FinishTutor",
                                     "BuildFireFance",
                                     "MoveToSawmillGet",
                                     "BuildHotel",
                                     "CheckWoodLog",
                                     "WoodMiningForRepair",
                                     "MoveToSawmillForRepair",
                                     "FixGenerator"};
  // A negative step becomes a huge unsigned index, so the one comparison below covers both ends.
  const auto index = static_cast<std::size_t>(step);
  return index < kNames.size() ? kNames[index] : "";
}

}  // namespace game
