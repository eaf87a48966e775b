/*
 * Turns the hero's steps into and out of a place into calls on the components which that place
 * carries. Enter and Leave test for one component after another, so a single place can play
 * several roles at once. Payments, repairs and log unloading go through payer_, while an opened
 * screen is handed to the place's WalkInPad to watch. Battle holds back the sawmill, the screens
 * and those boxes that don't open in battle, but Leave winds things down without asking about it.
 */
#include "player/hero/trigger_hub.h"

#include "base/boxes/world_box.h"
#include "base/buildings/building.h"
#include "base/buildings/set_resourses.h"
#include "base/buildings/walk_in_pad.h"
#include "base/buildings/walk_in_points.h"
#include "base/buildings/walk_in_shop.h"
#include "base/food/corn_farm.h"
#include "base/food/food_farm.h"
#include "base/food/kitchen.h"
#include "base/wood/saw_mill.h"
#include "core/forms/ui_form.h"
#include "core/game/game_c.h"
#include "core/level/game_scene.h"
#include "core/save/records.h"
#include "core/save/resourses_type.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/offers.h"
#include "screens/rewards/weapon_chest_ui.h"
#include "screens/tutorial/tutor.h"
#include "screens/tutorial/tutor_step.h"
#include "screens/upgrades/resource_exchange_ui.h"
#include "screens/upgrades/squad_screens.h"
#include "screens/upgrades/worker_screens.h"
#include "services/adverts/ads_helper.h"

namespace game {
namespace {

using engine::Object;
using engine::Routine;

void LeaveSawMill(SawMill& sawMill) {
  sawMill.StopGetLogs();
  RequestInterstitial("sawmill");
}

/// The place's component of that kind if it is built, or else null.
template <class T>
T* Built(const Object& place) {
  T* building = place.Get<T>();
  return building && building->IsBuild ? building : nullptr;
}

// Goes by the component alone, built or not, so the pad of an unbuilt shop is also told that the
// hero is on it.
bool OpensScreens(const Object& place) {
  return place.Get<WalkInShop>() || place.Get<SawMill>() || place.Get<DogHouse>() || place.Get<SetWeaponShop>() ||
         place.Get<ExchangeResourseBuilding>();
}

}  // namespace

void TriggerHub::Enter(Object& place) {
  const bool peace = !InBattle();
  // Comes before OpenScreens, so the pad already knows that he is on it when WatchPad hands it a
  // screen.
  if (OpensScreens(place)) WalkInPad::Of(place).SetHeroOn(true);
  if (auto* drop_point = place.Get<SetResourses>()) payer_.StartPaying(*drop_point);
  if (auto* sawMill = Built<SawMill>(place); sawMill && peace) EnterSawMill(*sawMill);
  if (auto* building = place.Get<Building>()) payer_.WatchForRepair(*building);
  if (auto* farm = Built<FoodFarm>(place)) farm->Get();
  if (peace) OpenScreens(place);
  if (auto* box = place.Get<WorldBox>(); box && (peace || box->OpensInBattle())) box->StartFill();
}

void TriggerHub::Leave(Object& place) {
  if (auto* drop_point = place.Get<SetResourses>()) payer_.StopPaying(*drop_point);
  if (auto* building = place.Get<Building>()) payer_.StopWatching(*building);
  if (auto* building = place.Get<Building>(); building && payer_.StopRepair(*building)) RequestInterstitial("repair");
  // Runs for any built mill, even if battle or the tutorial kept EnterSawMill from starting
  // anything, so StopGetLogs can come without a GetLogs before it.
  if (auto* sawMill = Built<SawMill>(place)) LeaveSawMill(*sawMill);
  if (auto* pad = place.Get<WalkInPad>()) pad->SetHeroOn(false);
  if (auto* shop = Built<WalkInShop>(place)) shop->Leave();
  // Cancels a wait that is still running, or else the chest screen would pop up once he stood
  // still somewhere else.
  if (place.Get<SetWeaponShop>()) weaponChestCor.Stop();
  if (auto* box = place.Get<WorldBox>()) box->FinishFill();
}

void TriggerHub::EnterSawMill(SawMill& sawMill) {
  if (Tutor::IsAt(TutorStep::WoodMining)) return;
  sawMill.GetLogs();
  // Outside the second world the screen waits for the first corn farm. Until that is built, logs
  // are still fetched and unloaded, just without a screen.
  if (RunningLevel()->World == World::Second) {
    Menu().SawMillUISecond->Show();
    WatchPad(sawMill.Owner(), *Menu().SawMillUISecond);
  } else if (CornFarm::FirstIsBuilt()) {
    Menu().SawMillUIFirst->Show();
    WatchPad(sawMill.Owner(), *Menu().SawMillUIFirst);
  }
  payer_.StartUnloading(sawMill);
  Menu().RewardPresent->Recommend(ResoursesType::Board);
}

void TriggerHub::OpenScreens(Object& place) {
  if (place.Get<ExchangeResourseBuilding>()) {
    Menu().ResourceExchangeUI->Show();
    WatchPad(place, *Menu().ResourceExchangeUI);
  }
  if (auto* shop = Built<WalkInShop>(place)) shop->Open();
  if (place.Get<DogHouse>()) {
    Menu().DogUI->Show();
    WatchPad(place, *Menu().DogUI);
  }
  if (place.Get<SetWeaponShop>()) {
    // Ends an earlier wait first, so that two routines can't both show the screen.
    weaponChestCor.Stop();
    weaponChestCor = body_.StartRoutine(WeaponChestUIShow(place));
  }
}

// Holds the place by Ref because the wait can span many frames, in which the place may go. The
// screen is shown either way, but it is tied to a pad only if the place is still there.
Routine TriggerHub::WeaponChestUIShow(engine::Ref<Object> place) {
  while (!body_.player->StandsStill()) co_await engine::NextFrame{};
  Menu().WeaponChestUI->Show();
  if (place) WatchPad(*place, *Menu().WeaponChestUI);
}

void TriggerHub::WatchPad(Object& place, UIForm& screen) { WalkInPad::Of(place).Watch({screen}); }

}  // namespace game
