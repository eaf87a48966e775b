/*
 * Turns the progress in the save into gift amounts and opens the gift offer at intervals. Each
 * getter adds a bonus for levels or buildings to a base amount, and AmountOf picks the getter for
 * a resource; the gift offer and the shop's chests both ask through it. The timer in EachFrame is
 * independent of the amounts.
 */
#include "screens/rewards/reward_present_starter.h"

#include "base/power/progress_energy.h"
#include "core/level/game_scene.h"
#include "core/save/landmarks.h"
#include "core/save/sls.h"
#include "engine/scene/clock.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/offers.h"
#include "services/adverts/ads_helper.h"
#include "services/shop/game_purchase.h"

namespace game {

namespace {

constexpr int kCoinsPerWeaponLevel = 70;
constexpr int kMaterialPerPowerLevel = 5;
constexpr int kDynamitePerGate = 10;
constexpr int kFoodPerMouth = 50;

int Material(int base) {
  const int amount = base + kMaterialPerPowerLevel * MenuUI::Instance->ProgressEnergy->CurLevel;
  const GameScene* scene = GameScene::Current();
  // Materials are doubled outside the first world: a base of 10 at power level 3 is 25 there and
  // 50 elsewhere. Without a current scene the plain amount is used.
  return scene && scene->World != World::First ? 2 * amount : amount;
}

}  // namespace

int RewardPresentStarter::GetMoney() const {
  const GameData& game = SLS::Data().Game;
  // The two levels are added before scaling, so levels 2 and 3 add 5 times 70, or 350.
  return Money + kCoinsPerWeaponLevel * (game.UpduteDamagLevel.Value() + game.UpduteShootSpeedLevel.Value());
}

int RewardPresentStarter::GetWood() const { return Material(Wood); }

int RewardPresentStarter::GetBoard() const { return Material(Board); }

int RewardPresentStarter::GetDinamit() const {
  const auto& gates = SLS::Data().Game.FireFance;
  // Counts the gates before the first unbuilt one, so a built gate behind a gap adds nothing:
  // built, built, unbuilt, built counts 2 and adds 20. When all are built, the search returns the
  // end and the full number counts.
  const auto opened = std::ranges::find(gates, false, &BuildigInform::IsBuild) - gates.begin();
  return Dinamit + kDynamitePerGate * static_cast<int>(opened);
}

int RewardPresentStarter::GetGear() const { return Material(Gear); }

int RewardPresentStarter::GetFood() const {
  const GameData& game = SLS::Data().Game;
  return Food +
         kFoodPerMouth * (game.UpduteSawMillWorkerLevel.Value() + game.MeleeCount.Value() + game.ShooterCount.Value());
}

int RewardPresentStarter::AmountOf(ResoursesType type) const {
  switch (type) {
    case ResoursesType::Money:
      return GetMoney();
    case ResoursesType::Log:
      return GetWood();
    case ResoursesType::Board:
      return GetBoard();
    case ResoursesType::Lighter:
      return GetDinamit();
    case ResoursesType::Gear:
      return GetGear();
    case ResoursesType::Meet:
      return GetFood();
    case ResoursesType::None:
      break;
  }
  return 0;
}

// Hands itself to the shop by way of the menu, so the menu must exist before this component is
// created.
void RewardPresentStarter::WhenCreated() { MenuUI::Instance->GamePurchase->RewardPresentStarter = this; }

void RewardPresentStarter::EachFrame() {
  curTime += engine::Clock::Delta();
  if (curTime < presentInterval) return;
  // Reset before the conditions are checked, so a turn that can't make an offer waits a full
  // interval again instead of trying on the next frame.
  curTime = 0;
  const MenuUI& menu = *MenuUI::Instance;
  if (SLS::Data().Game.Buildings[kWeaponShopRecord].IsBuild && menu.GameButtons->IsActiveSelf() &&
      AdsHelper::Instance->CheckRewardedReadySilent()) {
    menu.RewardPresent->Show();
  }
}

}  // namespace game
