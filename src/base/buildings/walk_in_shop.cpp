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

void WalkInShop::Open() {
  Screen().Show();
  if (!closer_.IsRunning()) closer_ = StartRoutine(CloseOnceHeLeaves());
}

// Leaving the pad hides the screen too, but one that opened on completion may never have had him on the pad. And his
// footprint leaves the pad well after he is seen to, so the screen goes by his figure, and comes back if he does.
engine::Routine WalkInShop::CloseOnceHeLeaves() {
  bool stepped_off = false;
  while (stepped_off || Screen().IsActive()) {
    const Player* hero = Hero().Get();
    if (stepped_off) {
      if (!hero_on_pad_ || !hero || InBattle()) co_return;
      stepped_off = !walk_in_pad::DrawnOn(Owner(), *hero);
      if (!stepped_off) Screen().Show();
    } else if (hero && !hero->StandsStill()) {
      if (!hero_on_pad_) {
        Screen().Hide();
        co_return;
      }
      stepped_off = !walk_in_pad::DrawnOn(Owner(), *hero) && walk_in_pad::WalksAwayFrom(Owner(), *hero);
      if (stepped_off) Screen().Hide();
    }
    co_await engine::NextFrame{};
  }
}

void WalkInShop::Leave() const { Screen().Hide(); }

void WalkInShop::Complete() {
  if (kind_.advert) RequestInterstitial("build");
  if (!kind_.unlock_type.empty()) ReportPurchase(kind_.unlock_type, kind_.unlock_name);
  Finish();
  RenewTrigger();
}

void WalkInShop::SetPowered(bool powered) {
  ShowPower(powered);
  SetTriggerEnabled(powered);
  if (!powered) hero_on_pad_ = false;

  // With its trigger off it would never hear of the hero leaving.
  if (!powered && Screen().IsActive()) Screen().Hide();
}

UIForm& HealShop::Screen() const { return *Menu().HealUI; }

UIForm& UpduteDoorBuilding::Screen() const { return *Menu().DoorUI; }

UIForm& UpduteTowerBuilding::Screen() const { return *Menu().TrapUpduteUI; }

void UpduteTowerBuilding::Leave() const {
  WalkInShop::Leave();
  RequestInterstitial("upduteDoor");
}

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
  if (!Tutor::Complete(TutorStep::BuildWeaponShop)) return;
  Menu().StartWaveButton->ShowWithHand();
  Open();
}

}  // namespace game
