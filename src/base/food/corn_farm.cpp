/*
 * Handles the start, completion and finished look of a corn farm, and leaves growing and
 * collecting to FoodFarm, whose growth loop ShowFinished starts.
 */
#include "base/food/corn_farm.h"

#include <algorithm>

#include "base/buildings/building.h"
#include "core/level/game_scene.h"
#include "core/save/landmarks.h"
#include "core/save/sls.h"
#include "core/save/stored_value.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/reward_present_starter.h"
#include "screens/tutorial/quest_panels.h"
#include "screens/tutorial/tutor.h"
#include "screens/tutorial/tutor_step.h"
#include "services/adverts/ads_helper.h"
#include "services/analytics/analytics_helper.h"

namespace game {
namespace {

constexpr int kCornOnCompletion = 20;

/// Gifts are drawn from the kinds below a bound; this one takes in food.
constexpr int kGiftKindsWithFood = 6;

}  // namespace

bool CornFarm::FirstIsBuilt() { return SLS::Data().Game.Buildings[kFirstCornFarmRecord].IsBuild; }

void CornFarm::WhenStarted() {
  Load(Preset::kIgnored);
  if (!IsBuild && Index == kFirstCornFarmRecord && Tutor::IsAt(TutorStep::MakeBoardsCornFarm))
    Menu().BoardQuestPanel->Show();

  StoredValue<bool>& first_crop_given = SLS::Data().Game.GetFood;
  // One gift for each save: the first corn farm whose start finds the flag clear opens with a ripe
  // crop, and setting the flag keeps the others from it.
  if (!first_crop_given.Value()) {
    grown_ = FullCount();
    first_crop_given.Set(true);
  }
}

void CornFarm::ShowFinished() {
  Building::ShowFinished();
  if (const auto gifts = RunningLevel()->RewardPresentStarter) {
    // The larger bound wins, so a wider range of gifts is not narrowed.
    gifts->MaxResourses = std::max(gifts->MaxResourses, kGiftKindsWithFood);
  }
  StartGrowth();
}

void CornFarm::Complete() {
  // Spawn adds the last one, 19 + 1 = 20, and also caps the crop and shows it: a farm with 12
  // props gets 12.
  grown_ = kCornOnCompletion - 1;
  Spawn();
  RequestInterstitial("build");
  ReportPurchase("corn_farm", Owner().Name());
  Finish();
  Tutor::Complete(TutorStep::BuildCornFarm);
  RenewTrigger();
}

}  // namespace game
