/*
 * Checks the screens where upgrades, traps and resources are bought, by pressing their buttons in
 * a running game. The fixture opens a screen and can buy a row up to its top, comparing labels,
 * levels and purse at each price. The tests add what surrounds the buying: bonuses that show on
 * the hero, limits that depend on the save, the shop that opens when the purse is short, and the
 * room a sheet leaves for the hero.
 */
#include "base/buildings/walk_in_points.h"
#include "base/buildings/walk_in_shop.h"
#include "content/templates/base/site.h"
#include "core/save/records.h"
#include "engine/graphics/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "player/hero/player.h"
#include "player/hero/player_body.h"
#include "screens/upgrades/hero_screens.h"
#include "screens/upgrades/resource_exchange_ui.h"
#include "screens/upgrades/squad_screens.h"
#include "screens/upgrades/trap_updute.h"
#include "screens/upgrades/worker_screens.h"
#include "services/shop/game_purchase.h"
#include "support/game/built_world.h"
#include "support/game/game_fixture.h"

namespace game {
namespace {

using engine::Clock;

class UpgradeScreens : public support::GameFixture {
 protected:
  // Set before any boot, so that the tests start without ads unless one turns them on again.
  UpgradeScreens() {
    PrepareSave([](GameData& game) { game.NoAds.Edit() = true; });
  }

  // Gives the screen a moment to settle after it is shown, since the tests click on it straight
  // away.
  void Open(UIForm& screen) {
    screen.Show();
    RunFor(0.3F);
  }

  /// Each level is refused one short of its price, and bought for exactly that. The button follows the purse while
  /// the screen is open, and one that can be pressed while short opens the shop.
  void BuyToTheTop(const UpgradeRow& row) {
    const auto& button = *row.view.price_panel->Get<engine::Button>();
    while (!row.IsAtMax()) {
      const int level = row.level.Value();
      // One short first, then the exact price, so each level is refused once before it is sold. At
      // level 3 the checks expect 3 and then 4.
      for (const int short_by : {1, 0}) {
        row.currency.Set(row.prices[level] - short_by);
        Step();
        ASSERT_EQ(row.view.price->text, std::to_string(row.prices[level]));
        ASSERT_EQ(row.view.level->text, "level " + std::to_string(level + 1));
        const bool pressable = button.IsInteractable();
        // With the full price the button must be pressable; one short, either look is accepted,
        // and the shop check below depends on which it is.
        ASSERT_TRUE(pressable || short_by == 1);
        ASSERT_TRUE(Click(*row.view.price_panel));
        ASSERT_EQ(row.level.Value(), level + 1 - short_by);
        ASSERT_EQ(Menu().GamePurchase->IsActive(), short_by == 1 && pressable);
        // The shop has to be closed before the next round presses the row again.
        if (Menu().GamePurchase->IsActive()) {
          ASSERT_TRUE(ClickButton(*Menu().GamePurchase, "close"));
        }
      }
      // Nothing may be left of the exact price. A failed ASSERT leaves the function, so a level
      // that does not sell cannot keep the loop running.
      ASSERT_EQ(row.currency.Value(), 0);
    }
    EXPECT_EQ(row.view.level->text, "MAX");
    EXPECT_FALSE(Click(*row.view.price_panel));
  }
};

TEST_F(UpgradeScreens, EveryRowSellsItsLevelsUpToMaxAndTheyShowInPlay) {
  Boot();
  // Health and speed are measured before anything is bought, as the final checks multiply these by
  // the bonuses.
  const float health = Hero().Model->CurHp;
  const float speed = Hero().CurrentSpeed();
  const MenuUI& menu = Menu();
  for (UpgradeScreen* screen : std::vector<UpgradeScreen*>{
           menu.HealUI.Get(), menu.WeaponShopUI.Get(), menu.RecrutingUI.Get(), menu.FriendUpdute.Get(),
           menu.DogUI.Get(), menu.DoorUI.Get(), menu.SawMillUIFirst.Get(), menu.SawMillUISecond.Get()}) {
    SCOPED_TRACE(screen->Owner().Name());
    Open(*screen);
    for (const UpgradeRow& row : screen->Rows()) {
      BuyToTheTop(row);
      // Rows without a percentage bonus are skipped. For the others every level adds the same
      // step: ten levels of 5 percent must come to 50.
      if (row.bonus_percent) {
        EXPECT_FLOAT_EQ(*row.bonus_percent, row.step * std::ssize(row.prices));
      }
    }
    screen->Hide();
  }
  // The bonus is a percentage of the starting value, so 100 health with 50 percent becomes 150.
  EXPECT_FLOAT_EQ(Hero().Model->CurHp, health * (1 + Game().PlayerBonus.HpPercent / 100));
  EXPECT_FLOAT_EQ(Hero().CurrentSpeed(), speed * (1 + Game().PlayerBonus.MoveSpeed / 100));
  // Pocs can hold empty slots, so only the filled ones are counted. The count may be higher than
  // the two kinds together, but not lower.
  EXPECT_GE(std::ranges::count_if(Hero().Pocs, [](const auto& member) { return static_cast<bool>(member); }),
            Game().MeleeCount.Value() + Game().ShooterCount.Value());
}

TEST_F(UpgradeScreens, TheCanyonsHospitalReopensHealthAndTheStickStaysFree) {
  BootBare();
  HealUI& hospital = *Menu().HealUI;
  // At level 10 the row is at its top as long as building 12 is not built.
  Game().UpduteHpLevel.Set(10);
  Open(hospital);
  EXPECT_EQ(hospital.hpLevel->text, "MAX");
  // Walks while the sheet is still open, which is what proves the stick free.
  EXPECT_TRUE(WalkTo({4, 0, 0}));

  Game().Buildings[12].IsBuild = true;
  Game().Coins.Set(1'000'000);
  // Opened again after the building stands, so the screen shows the new limit. The label is one
  // ahead of the stored level: one purchase takes 10 to 11, shown as "level 12".
  Open(hospital);
  EXPECT_TRUE(Click(*hospital.hp));
  EXPECT_EQ(hospital.hpLevel->text, "level 12");
}

TEST_F(UpgradeScreens, TrapsAreUpgradedWhileTheWorldGoesOnAndTheCanyonsAreLocked) {
  BootBare();
  TrapUpdute& screen = *Menu().TrapUpduteUI;
  // Copied before any purchase, as the upgrades change the value in place.
  const int base = screen.CurDamage[0];
  Open(screen);
  // Without gears the press is still taken, but it leads to the shop and the level stays 0.
  ASSERT_TRUE(ClickButton(screen, "Gun tower"));
  EXPECT_EQ(Game().TrapUpdute[0], 0);
  ASSERT_TRUE(ClickButton(*Menu().GamePurchase, "close")) << "short of gears, the shop is shown";
  EXPECT_EQ(Clock::Scale(), 1) << "he is free to walk off";

  Game().Gear.Set(1'000'000);
  // Two presses more than there are levels; they still land on the button but must not raise the
  // damage any further.
  for (int press = 0; press < screen.MaxLevel + 2; ++press) ASSERT_TRUE(ClickButton(screen, "Gun tower"));
  // The bonus is a share of the starting damage: 40 with ten levels of 5 percent would end at 60.
  EXPECT_EQ(screen.CurDamage[0], base + base * screen.upduteStep * screen.MaxLevel / 100);
  EXPECT_EQ(screen.panels[0]->Cost->text, "MAX");
  EXPECT_FALSE(screen.panels[0]->Buy->IsInteractable()) << "it does not look buyable";
  EXPECT_TRUE(screen.panels[1]->Buy->IsInteractable());
  EXPECT_FALSE(ClickButton(screen, "Fire gun"));
  ASSERT_TRUE(ClickButton(screen, "close"));

  // The same screen, opened again in the second world, sells the row it refused before. The gears
  // left from above pay for it.
  Game().World.Set(World::Second);
  Open(screen);
  EXPECT_TRUE(ClickButton(screen, "Fire gun"));
  EXPECT_EQ(Game().TrapUpdute[3], 1);
}

TEST_F(UpgradeScreens, TheExchangeGivesTenOfAnythingForSeventyCoins) {
  using enum ResoursesType;
  BootBare();
  ResourceExchangeUI& screen = *Menu().ResourceExchangeUI;
  Open(screen);
  // Only the first pair names its type; the rest take it from there.
  for (const auto& [name, type] :
       {std::pair{"Wood", Log}, {"Boards", Board}, {"Gears", Gear}, {"Food", Meet}, {"Dynamite", Lighter}}) {
    // One coin short of two purchases at 70. The first press leaves 69 and adds ten; the second is
    // refused and opens the shop, so the stock stays at 10.
    Game().Coins.Set(139);
    ASSERT_TRUE(ClickButton(screen, name) && ClickButton(screen, name));
    EXPECT_EQ(Game().Stock(type).Value(), 10) << name;
    EXPECT_EQ(screen.money->text, "69");
    ASSERT_TRUE(ClickButton(*Menu().GamePurchase, "close")) << "short of coins, the shop is shown";
    EXPECT_EQ(Clock::Scale(), 1) << "he is free to walk off";
  }
  ASSERT_TRUE(ClickButton(screen, "close"));
}

// Collects every Place in the active scene as plain components, so that stands of different types
// fit into one table.
template <class Place>
std::vector<const engine::Component*> AllOf() {
  const std::vector<Place*> found = engine::Scenes::ActiveRoot().GetAllInTree<Place>();
  return {found.begin(), found.end()};
}

// A sheet that a pad opens leaves the whole of him in sight above it, at the farm's stands and the canyon's.
TEST_F(UpgradeScreens, ASheetOpenedOnItsPadStaysBelowTheHero) {
  PrepareSave([](GameData& game) {
    support::BuildFirstWorld(game);
    for (auto* records : {&game.Transformators, &game.FireFance, &game.Buildings}) {
      for (BuildigInform& record : *records) record.IsBuild = true;
    }
    game.NoAds.Set(false);  // The banner lifts the sheet.
  });
  Boot();
  const std::pair<std::vector<const engine::Component*>, UIForm*> sheets[] = {
      {AllOf<UpduteTowerBuilding>(), Menu().TrapUpduteUI.Get()},
      {AllOf<ExchangeResourseBuilding>(), Menu().ResourceExchangeUI.Get()}};
  for (const auto& [places, screen] : sheets) {
    // One stand at the farm and one in the canyon; with fewer, the loop below would pass without
    // checking both.
    ASSERT_EQ(places.size(), 2);
    for (const engine::Component* place : places) {
      SCOPED_TRACE(place->Owner().Name());
      const engine::Vec3 pad = content::PadOf(*place).Position();
      // Set straight onto the pad at the height he hovers at, and then given time for the pad to
      // open its sheet.
      Hero().Owner().SetPosition(engine::Flat(pad) + Player::kHoverHeight * engine::kUp);
      RunFor(3);
      ASSERT_TRUE(screen->IsActive());
      // The highest edge among the sheet's visible parts. The root's own rectangle is left out, so
      // only what is drawn inside the sheet counts.
      float top = 0;
      for (const engine::UiRect* part : screen->Owner().GetAllInTree<engine::UiRect>()) {
        if (part->IsActive() && &part->Owner() != &screen->Owner()) top = std::max(top, part->ScreenRect().max.y);
      }
      // Measured from the ground under him, so not even his feet may be behind the sheet.
      EXPECT_GT(engine::Camera::Main()->WorldToScreen(engine::Flat(Hero().Position())).y, top);
      // Moves him well off the pad, so that he steps onto the next one anew.
      Hero().Owner().SetPosition(engine::Flat(pad) + engine::Vec3(0, Player::kHoverHeight, 30));
      RunFor(1);
    }
  }
}

}  // namespace
}  // namespace game
