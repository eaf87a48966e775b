/*
 * Opens a shop's screen and hands it to the place's pad, which later shuts it. The base class
 * handles opening, completion and power, while each shop supplies its screen from the menu and a
 * `Kind` that decides what completion reports and whether it requests an advert. The weapon shop
 * adds tutorial steps and an alarm.
 */
#include "base/buildings/walk_in_shop.h"

#include "base/buildings/set_resourses.h"
#include "base/buildings/walk_in_pad.h"
#include "core/forms/ui_form.h"
#include "core/game/game_c.h"
#include "core/helpers/showing.h"
#include "core/level/game_scene.h"
#include "core/save/sls.h"
#include "player/hero/player.h"
#include "screens/battle/start_wave_button.h"
#include "screens/hud/menu_ui.h"
#include "screens/tutorial/tutor.h"
#include "screens/tutorial/tutor_step.h"
#include "screens/upgrades/hero_screens.h"
#include "screens/upgrades/squad_screens.h"
#include "screens/upgrades/trap_updute.h"
#include "screens/upgrades/worker_screens.h"
#include "services/adverts/ads_helper.h"
#include "services/analytics/analytics_helper.h"

namespace game {

// The screen is shown before it is watched, because `Watch` judges the hero's place at once: if he
// is in the zone but off the mat, it is hidden again until he steps on.
void WalkInShop::Open() {
  Screen().Show();
  WalkInPad::Of(Owner()).Watch({Screen()});
}

void WalkInShop::Complete() {
  if (kind_.advert) RequestInterstitial("build");
  if (!kind_.unlock_type.empty()) ReportPurchase(kind_.unlock_type, kind_.unlock_name);
  Finish();
  RenewTrigger();
}

// Losing power counts as the hero leaving. The pad is looked up with `Sibling` and not `Of`, so a
// place that has none gets none made just for this.
void WalkInShop::SetPowered(bool powered) {
  ShowPower(powered);
  SetTriggerEnabled(powered);
  // With its trigger off it would never hear of the hero leaving.
  if (auto* pad = Sibling<WalkInPad>(); pad && !powered) pad->SetHeroOn(false);
}

UIForm& HealShop::Screen() const { return *Menu().HealUI; }

UIForm& UpduteDoorBuilding::Screen() const { return *Menu().DoorUI; }

UIForm& UpduteTowerBuilding::Screen() const { return *Menu().TrapUpduteUI; }

void UpduteTowerBuilding::Leave() const { RequestInterstitial("upduteDoor"); }

UIForm& FriendUpduteBuilding::Screen() const { return *Menu().FriendUpdute; }

UIForm& Recruting::Screen() const { return *Menu().RecrutingUI; }

UIForm& WeaponShop::Screen() const { return *Menu().WeaponShopUI; }

void WeaponShop::CanBuy() const { SetShown(alarm, true); }

void WeaponShop::NotBuy() const { SetShown(alarm, false); }

void WeaponShop::WhenStarted() {
  if (Tutor::IsAt(TutorStep::MakeBoardsWeaponShop) || Tutor::IsAt(TutorStep::BuildWeaponShop))
    SetShown(SetResourses, true);
  Menu().WeaponShopUI->ButtonStatus(SLS::Data().Game.Coins.Value());
  WalkInShop::WhenStarted();
}

void WeaponShop::Complete() {
  WalkInShop::Complete();
  // When the tutor does not accept the step, the wave button and the screen are left alone.
  if (!Tutor::Complete(TutorStep::BuildWeaponShop)) return;
  Menu().StartWaveButton->ShowWithHand();
  // This opens without a walk-in: unless the pad knows the hero is on it, the screen shuts once he
  // moves.
  Open();
}

}  // namespace game
