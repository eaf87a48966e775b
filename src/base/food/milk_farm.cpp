/*
 * Turns rescued cows into milk. Each cow that comes home raises curCow, which sets the milk limit
 * and the number of models shown, and restarts the growth clock. At the start the count is rebuilt
 * from the saved Cows.
 */
#include "base/food/milk_farm.h"

#include <fmt/core.h>
#include <iterator>
#include <string>

#include "base/food/cow.h"
#include "core/helpers/debug_output.h"
#include "core/helpers/showing.h"
#include "core/save/sls.h"
#include "services/adverts/ads_helper.h"
#include "services/analytics/analytics_helper.h"

namespace game {
namespace {

constexpr int kMilkPerCow = 4;

}  // namespace

void MilkFarm::WhenStarted() {
  Load(Preset::kIgnored);
  if (!IsBuild) return;
  SetPlaying(pump, !IsDestroy);
  for (const auto& cow : cows) {
    if (SLS::Data().Game.Cows.at(cow->index)) HouseCow();
  }
  ShowNextWildCow();
}

void MilkFarm::Complete() {
  RequestInterstitial("build");
  ShowNextWildCow();
  const std::string name = fmt::format("milk_farm_{}", Index);
  ReportPurchase(name, name);
  Finish();
}

void MilkFarm::SetCow(int index) {
  SLS::Data().Game.Cows.at(index) = true;
  SLS::Save();
  ReportRescue("milk_farm", fmt::format("cow_{}", index));
  DebugPell::Massage(fmt::format("cows at the farm: {}", curCow + 1));
  HouseCow();
  ShowNextWildCow();
}

void MilkFarm::HouseCow() {
  ShowFirst(cowsModels, ++curCow);
  StartGrowth();
}

void MilkFarm::ShowNextWildCow() const {
  // The count doubles as the index of the next cow: with two home cows[2] appears, and with all
  // home none does.
  if (curCow < std::ssize(cows)) SetShown(cows[curCow], true);
}

// Two cows allow 8 milk, and growth then waits for a collection or another cow.
bool MilkFarm::MayGrow() const { return grown_ < kMilkPerCow * curCow; }

void MilkFarm::SetPowered(bool powered) {
  SetPlaying(pump, powered);
  ShowPower(powered);
}

}  // namespace game
