/*
 * Drives the weapon menus by simulated clicks and checks both the game data behind them and the
 * text they show. The tests write card counts, grades and train parts straight into the data, then
 * act through the buttons, with a short run where a screen needs time to change. The inventory
 * holds the clock scale at 0 while it is open, and closing it has to bring the scale back to 1.
 */
#include <gmock/gmock.h>

#include "engine/scene/clock.h"
#include "engine/ui/text.h"
#include "player/hero/player.h"
#include "player/weapons/weapon.h"
#include "screens/weapons/change_weapon_ui.h"
#include "screens/weapons/inventori_ui.h"
#include "screens/weapons/upgrade_panel.h"
#include "support/game/game_fixture.h"

namespace game {
namespace {

class WeaponScreens : public support::GameFixture {
 protected:
  WeaponScreens() { BootBare(); }

  /// Presses where the hand points, which must be the only one in sight.
  void Follow(const engine::Object& hand) {
    const InventoriUI& inventory = *Menu().InventoriUI;
    // Checks all three hands on each press, so a hand left over from the step before fails the
    // test as surely as a missing one.
    for (const auto& other :
         {inventory.selectWeaponHand, inventory.selectUpduteHand, inventory.selectUpduteWeaponHand}) {
      EXPECT_EQ(other->IsActive(), other == &hand);
    }
    Tap(hand.Position());
    RunFor(0.3F);
  }

  void OpenInventory() {
    Menu().InventoryShowButton->SetActive(true);
    Step();
    ASSERT_TRUE(ClickButton(*Menu().InventoryShowButton, "Weapons"));
    RunFor(0.3F);
  }
};

TEST_F(WeaponScreens, TheFourHandsLeadThroughUnlockingAndUpgradingTheRifle) {
  const std::vector<int>& costs = GameC::Instance->WeaponsUpdute.Weapons[1].CardCost;
  WeaponCharacteristic& rifle = Game().weaponCharacteristics[1];
  // Exactly the first two card costs: the rifle can reach grade 2, and Buy must then be out of
  // use.
  rifle.CardHave = costs[0] + costs[1];
  InventoriUI& inventory = *Menu().InventoriUI;
  EXPECT_TRUE(Menu().InventoryShowButton->Hand->IsActiveSelf());
  OpenInventory();
  EXPECT_EQ(engine::Clock::Scale(), 0);
  EXPECT_EQ(rifle.Grade, 1);

  Follow(*inventory.selectWeaponHand);
  // Read after the rifle is chosen and before it is upgraded, so the comparison at the end
  // measures the upgrade alone.
  const int damage = Hero().weapons[1]->Damag;
  Follow(*inventory.selectUpduteHand);
  Follow(*inventory.selectUpduteWeaponHand);
  EXPECT_EQ(Game().InventoryTutorStep.Value(), kInventoryLearnt);
  EXPECT_FALSE(Menu().UpgradePanel->Buy->IsInteractable());
  // As a player reads them, not as the tables hold them.
  const UpgradePanel& panel = *Menu().UpgradePanel;
  for (const engine::Text* rate : {inventory.Aspd.Get(), panel.Aspd.Get(), panel.NextAspd.Get()})
    EXPECT_THAT(rate->text, testing::MatchesRegex("[0-9]+%"));
  for (const engine::Text* range : {inventory.Range.Get(), panel.Range.Get(), panel.NextRange.Get()})
    EXPECT_THAT(range->text, testing::MatchesRegex("[0-9]+\\.[0-9] m"));

  ASSERT_TRUE(ClickButton(*Menu().UpgradePanel, "close"));
  RunFor(0.3F);
  EXPECT_EQ(inventory.buttons[1]->Level->text, "LVL 2");
  ASSERT_TRUE(ClickButton(inventory, "close"));
  EXPECT_EQ(engine::Clock::Scale(), 1);
  EXPECT_GT(Hero().weapons[1]->Damag, damage);
  EXPECT_FALSE(Menu().InventoryShowButton->RedEye->IsActive());

  // The chosen weapon and its grade must come back from the save.
  Restart();
  EXPECT_EQ(Game().CurWeapon.Value(), 1);
  EXPECT_EQ(Game().weaponCharacteristics[1].Grade, 2);
}

TEST_F(WeaponScreens, AWeaponShortOfCardsCannotBeChosenAndNoneGoesPastTheLastGrade) {
  Game().weaponCharacteristics[2].CardHave = 1;
  WeaponCharacteristic& pistol = Game().weaponCharacteristics[0];
  // One grade below the last with cards to spare, so of the three presses below the first reaches
  // kMaxGrade and the other two must change nothing.
  pistol.Grade = WeaponCharacteristic::kMaxGrade - 1;
  pistol.CardHave = 1000;
  OpenInventory();
  ASSERT_TRUE(ClickButton(*Menu().InventoriUI, "weapon 2"));
  EXPECT_EQ(Game().CurWeapon.Value(), 0);

  ASSERT_TRUE(ClickButton(*Menu().InventoriUI, "UPGRADE"));
  RunFor(0.3F);
  for (int press = 0; press < 3; ++press) ASSERT_TRUE(ClickButton(*Menu().UpgradePanel, "UPGRADE"));
  EXPECT_EQ(pistol.Grade, WeaponCharacteristic::kMaxGrade);
}

TEST_F(WeaponScreens, ThePickerOffersAWeaponForEachTrainPart) {
  Game().TrainParts[0] = true;
  Menu().ChangeWeaponUI->Show();
  RunFor(0.3F);
  // Both clicks land, but with only TrainParts[0] set the second must not count: CurWeapon stays
  // 1.
  ASSERT_TRUE(ClickButton(*Menu().ChangeWeaponUI, "weapon 1") && ClickButton(*Menu().ChangeWeaponUI, "weapon 2"));
  EXPECT_EQ(Game().CurWeapon.Value(), 1);
}

}  // namespace
}  // namespace game
