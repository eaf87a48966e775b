/*
 * Spends what the hero has gathered: he walks to shops, farms and chest stands, compares prices
 * and grades, and taps what he chooses. Purchases at a pad go through Enter, which gets him onto
 * it and tells whether its screen opened; a push on that screen then buys. The pilot closes
 * certain screens whenever it clears the way, so the trap and weapon errands name theirs in
 * keep_open while they use it, then reset it and clear the screen. When a screen does not open or
 * a purchase cannot be tapped, the errand gives up without an error.
 */
#include "bot/shopper.h"

#include "base/buildings/walk_in_points.h"
#include "base/buildings/walk_in_shop.h"
#include "base/food/corn_farm.h"
#include "base/food/kitchen.h"
#include "base/wood/saw_mill.h"
#include "bot/senses.h"
#include "content/templates/base/site.h"
#include "core/game/game_c.h"
#include "enemies/traps/trap.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player/hero/player.h"
#include "screens/rewards/offers.h"
#include "screens/rewards/weapon_chest_ui.h"
#include "screens/upgrades/hero_screens.h"
#include "screens/upgrades/squad_screens.h"
#include "screens/upgrades/trap_updute.h"
#include "screens/upgrades/worker_screens.h"
#include "screens/weapons/inventori_ui.h"
#include "screens/weapons/upgrade_panel.h"

namespace bot {
namespace {

using game::Building;
using game::Menu;

constexpr int kFoodWorthAWalk = 8;

bool Works(const Building& building) { return building.IsBuild && !building.IsDestroy; }

// Null for a building that sells nothing yet: a dog house before the dog is saved, or a saw mill
// before the first corn farm is built.
engine::Ref<game::UpgradeScreen> ScreenOf(const Building& building) {
  if (building.Sibling<game::WeaponShop>()) return Menu().WeaponShopUI;
  if (building.Sibling<game::HealShop>()) return Menu().HealUI;
  if (building.Sibling<game::Recruting>()) return Menu().RecrutingUI;
  if (building.Sibling<game::FriendUpduteBuilding>()) return Menu().FriendUpdute;
  if (building.Sibling<game::UpduteDoorBuilding>()) return Menu().DoorUI;
  if (building.Sibling<game::DogHouse>() && Save().SaveDog.Value()) return Menu().DogUI;
  if (!building.Sibling<game::SawMill>() || !game::CornFarm::FirstIsBuilt()) return nullptr;
  if (Save().World.Value() == game::World::First) return Menu().SawMillUIFirst;
  return Menu().SawMillUISecond;
}

/// Damage a second, at the grade that it has or that its cards unlock. He learns soon enough that the hero fires no
/// faster than his limit, however fast the weapon's card says it fires.
float Worth(int weapon) {
  const game::WeaponsUpdute& table = game::GameC::Instance->WeaponsUpdute;
  // Cards lift a weapon from grade 0 to 1 in this reckoning, but add nothing to a higher grade.
  const int grade = std::max(Save().weaponCharacteristics[weapon].Grade, table.HasCardsForNextGrade(weapon) ? 1 : 0);
  const game::WeaponCharacteristic& stats = table.Weapons[weapon];
  const float haste = Save().PlayerBonus.ShootSpeed / 100;
  // The bonus is in percent and is added before the cap: 20 adds 0.2 to the rate, and whatever
  // exceeds the limit is lost.
  const float rate = std::min(stats.ShootSpeedAt(grade) + haste, game::Player::kMaxAttackSpeed);
  // A weapon still at grade 0 is worth nothing, so it cannot beat another one.
  return grade == 0 ? 0 : static_cast<float>(stats.DamagAt(grade)) * rate;
}

}  // namespace

Shopper::Shopper(Session& session, Pilot& pilot, Builder& builder)
    : session_(session), pilot_(pilot), builder_(builder), chest_stands_(FindAll<game::SetWeaponShop>()) {}

void Shopper::CollectFood() {
  const auto ripe = [](const Building& building) {
    const auto* farm = building.Sibling<game::FoodFarm>();
    return farm && farm->IsBuild && farm->Grown() >= kFoodWorthAWalk;
  };
  for (const auto& farm : Around(builder_.Buildings(), ripe)) {
    session_.Doing("collect food");
    // If he is already close, he first goes 5 to the side of the pad, so that he walks onto it
    // anew.
    if (DistanceTo(farm->Position()) < 8) pilot_.WalkTo(content::PadOf(*farm).Position() + engine::kRight * 5.0F);
    pilot_.WalkTo(content::PadOf(*farm).Position());
    if (farm->Sibling<game::CornFarm>()) pilot_.WalkTo(farm->Position(), 3);
    pilot_.Wait(1);
  }
}

std::vector<Shopper::Counter> Shopper::OpenCounters() const {
  std::vector<Counter> counters;
  for (const auto& building : Around(builder_.Buildings(), Works)) {
    if (const auto screen = ScreenOf(*building)) counters.push_back({building, screen});
  }
  return counters;
}

bool Shopper::IsWanted(const game::UpgradeRow& row) { return !row.IsAtMax() && row.IsAffordable(row.currency.Value()); }

// Buys the cheapest wanted row, one at a time, and looks over all counters again after each, since
// stock and prices have changed. Prices are compared as bare numbers, whatever the currency of the
// row.
void Shopper::BuyUpgrades() {
  constexpr int kMostPurchases = 20;
  for (int purchase = 0; purchase < kMostPurchases; ++purchase) {
    std::optional<Counter> best;
    engine::Ref<engine::Object> price_tag;
    int lowest = std::numeric_limits<int>::max();
    for (const Counter& counter : OpenCounters()) {
      for (const game::UpgradeRow& row : counter.screen->Rows()) {
        // His weapon matters more than anything else.
        const int price = counter.screen == Menu().WeaponShopUI ? row.Price() / 2 : row.Price();
        // The dog's lessons are cheap, and would eat the food that he is saving for recruits and lumberjacks.
        const bool luxury = counter.screen == Menu().DogUI && 8 * row.Price() > row.currency.Value();
        // A weapon at 100 competes as 50, and a dog's lesson at 10 needs a stock of 80. At equal
        // prices the earlier counter stays, which is the nearer one.
        if (!IsWanted(row) || luxury || price >= lowest) continue;
        best = counter;
        price_tag = row.view.price_panel;
        lowest = price;
      }
    }
    // A screen that does not open or a tag that cannot be pushed ends the whole round, so he does
    // not try the same purchase again and again.
    if (!best || !Enter(*best->building, *best->screen) || !session_.Push(*price_tag)) return;
    pilot_.Wait(0.3F);
  }
}

// Buys at most one upgrade per call, for the nearest trap whose kind may still rise.
void Shopper::UpgradeTraps() {
  const auto shops = Around(builder_.Buildings(), [](const Building& shop) {
    return Works(shop) && shop.Sibling<game::UpduteTowerBuilding>();
  });
  const auto traps =
      Around(builder_.Buildings(), [](const Building& trap) { return trap.IsBuild && trap.Sibling<game::Trap>(); });
  if (shops.empty()) return;
  const game::TrapUpdute& screen = *Menu().TrapUpduteUI;
  for (const auto& trap : traps) {
    const auto kind = static_cast<int>(trap->Sibling<game::Trap>()->UpduteTypeTower);
    const int level = Save().TrapUpdute[kind];
    // While there are still projects to build, traps lag behind the waves: at wave 25 a kind at
    // level 1 may rise, one at level 2 has to wait.
    if (level >= screen.MaxLevel || (builder_.HasProjects() && level >= WaveNumber() / 10)) continue;
    const int price = std::stoi(screen.panels[kind]->Cost->text);
    builder_.Gather(game::ResoursesType::Gear, price);
    if (Held(game::ResoursesType::Gear) < price) return;
    // The pilot would otherwise close this screen as soon as it clears the way.
    pilot_.keep_open = Menu().TrapUpduteUI;
    if (Enter(*shops.front(), screen)) session_.Push(*screen.panels[kind]->Cost);
    pilot_.keep_open = nullptr;
    pilot_.ClearTheScreen();
    return;
  }
}

void Shopper::BuyChests() {
  const auto stands = Around(chest_stands_, [](const game::SetWeaponShop&) { return true; });
  const game::WeaponChestUI& screen = *Menu().WeaponChestUI;
  // The dearer chest holds the better weapons.
  while (!stands.empty() && Save().Diamond.Value() >= game::WeaponChestUI::kBluePrice) {
    // For the second chest he is still on the pad with the screen open, so Enter returns at once.
    if (!Enter(*stands.front(), screen) || !session_.Push(*screen.blueButton)) return;
    pilot_.Wait(0.5F);
  }
}

void Shopper::ChooseWeapon() {
  game::InventoriUI& inventory = *Menu().InventoriUI;
  const game::WeaponsUpdute& table = game::GameC::Instance->WeaponsUpdute;
  if (!inventory.GetNewAction() || !Menu().InventoryShowButton->IsActive()) return;
  session_.Doing("choose a weapon");
  // The chest screen is open because he stands at its pad, so he steps off first.
  if (Menu().WeaponChestUI->IsActive()) pilot_.StepOff();
  pilot_.keep_open = inventory;
  if (session_.Push(*Menu().InventoryShowButton)) {
    pilot_.Wait(0.5F);
    int best = 0;
    for (int weapon = 0; weapon < std::ssize(inventory.buttons); ++weapon) {
      if (!session_.Push(*inventory.buttons[weapon])) continue;
      // Upgrades come before the comparison, so that each weapon is judged at the grade it ends
      // with. Buy is tapped until it refuses.
      if (table.HasCardsForNextGrade(weapon) && session_.Push(*inventory.updute)) {
        do {
          pilot_.Wait(0.5F);
        } while (session_.Push(*Menu().UpgradePanel->Buy));
        session_.Push(*Menu().UpgradePanel, "close");
        pilot_.Wait(0.5F);
      }
      if (Worth(weapon) > Worth(best)) best = weapon;
    }
    // The loop has left the last weapon tapped, so the best one is tapped again. On a tie the
    // lower index wins.
    session_.Push(*inventory.buttons[best]);
  }
  pilot_.keep_open = nullptr;
  pilot_.ClearTheScreen();
}

void Shopper::TakeOffers() {
  if (!session_.options.adverts) return;
  if (Menu().RewardPresent->IsActive() && session_.Push(*Menu().RewardPresent)) pilot_.Wait(0.5F);
  // The doors are repaired only at waves that divide by four, such as 4, 8 and 12.
  if (Menu().FixAllDoor->IsActive() && WaveNumber() % 4 == 0 && session_.Push(*Menu().FixAllDoor)) pilot_.Wait(0.5F);
}

bool Shopper::Enter(const engine::Component& place, const engine::Component& screen) {
  const engine::Vec3 pad = content::PadOf(place).Position();
  // Already on the pad with the screen open, he need not walk at all.
  if (screen.IsActive() && DistanceTo(pad) < content::kPadSize) return true;
  session_.Doing("shop at " + place.Owner().Name());
  // Nothing is kept open on the walk, so that a screen from an earlier errand is closed and cannot
  // stop time.
  const engine::Ref<engine::Component> kept = std::exchange(pilot_.keep_open, nullptr);
  if (DistanceTo(pad) < content::kPadSize) pilot_.StepOff();
  // Stops just outside the pad. What was to be kept open is restored before he steps onto it, or
  // the pilot would close the new screen at once.
  pilot_.WalkTo(pad, content::kPadSize + 1);
  pilot_.keep_open = kept;
  // At most 80 steps, ending early when the screen opens or he is within 0.8 of the middle.
  for (int frame = 0; frame < 80 && !screen.IsActive() && DistanceTo(pad) > 0.8F; ++frame) pilot_.StepToward(pad);
  pilot_.Wait(0.4F);
  return screen.IsActive();
}

}  // namespace bot
