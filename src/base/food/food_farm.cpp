/*
 * Grows items on a timer and collects them in one sweep. Grow and GetCorn are separate routines
 * that share grown_: Get starts the collection, which flies copies of the items to the counter and
 * then empties the farm and pays out the food.
 */
#include "base/food/food_farm.h"

#include <algorithm>
#include <vector>

#include "base/pickups/counter_flight.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/save/resourses_type.h"
#include "core/save/sls.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "engine/ui/text.h"
#include "screens/hud/coins_form.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/offers.h"
#include "services/adverts/ads_helper.h"

namespace game {

using engine::Clock;
using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::Vec3;

void FoodFarm::Get() {
  Menu().RewardPresent->Recommend(ResoursesType::Meet);
  if (grown_ == 0 || get.IsRunning()) return;
  SetShown(arrow, false);
  get = StartRoutine(GetCorn());
}

void FoodFarm::StartGrowth() {
  growth_.Stop();
  timeSpawn = 0;
  growth_ = StartRoutine(Grow());
}

Routine FoodFarm::Grow() {
  for (;;) {
    // The clock stays at zero during a collection, because GetCorn clears grown_ only at its end
    // and an item grown meanwhile would be lost.
    timeSpawn = get.IsRunning() ? 0 : timeSpawn + Clock::Delta();
    // Time is kept while MayGrow is false, so a due item appears as soon as growing is allowed
    // again.
    if (timeSpawn > static_cast<float>(spawnTime) && MayGrow()) {
      timeSpawn = 0;
      Spawn();
    }
    co_await engine::NextFrame{};
  }
}

void FoodFarm::Spawn() {
  grown_ = std::min(grown_ + 1, static_cast<int>(Props().size()));
  if (grown_ >= FullCount()) SetShown(arrow, true);
  ShowFirst(Props(), grown_);
}

Routine FoodFarm::GetCorn() {
  std::vector<Ref<Object>> items;
  for (int i = 0; i < grown_; ++i) {
    Object& prop = *Props().at(i);
    items.emplace_back(FlyingItem().Spawn(prop.Position(), prop.Rotation()));
    prop.SetActive(false);
  }

  for (;;) {
    const Vec3 counter = CounterPoint(*Menu().coinsUI->foodCount, *items.front());
    // The first item stands for the whole batch. It exists, because Get refuses to start with
    // nothing grown.
    if (engine::Distance(items.front()->Position(), counter) <= kCounterReach) break;
    for (const auto& item : items) FlyToward(*item, counter);
    co_await engine::NextFrame{};
  }

  grown_ = 0;
  for (const auto& item : items) {
    GatedPulse(engine::HapticPulse::kLight);
    // At the default cost of 5, eight items add 40 food.
    SLS::Data().Game.Food.Add(cost);
    RemoveArrived(*item);
  }
  RequestInterstitial(CollectionAdvert());
}

}  // namespace game
