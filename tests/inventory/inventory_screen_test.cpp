/*
 * Drives the inventory demo through its screen with pointer actions and checks icons, highlights
 * and buttons against the inventory behind it. The fixture starts the demo and finds the screen;
 * tests then fill cells directly in the inventory and drag, tap or click at the middle of a cell.
 * Waits of half a second give refused items time to return to their cell.
 */
#include "content/game.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/inv_ui.h"
#include "inventory/inventory_demo.h"
#include "support/fixture.h"

namespace game {
namespace {

constexpr int kSword = 2;
constexpr int kKeg = 4;
constexpr int kDynamite = 6;
constexpr int kPotion = 8;

class InventoryScreen : public support::Fixture {
 protected:
  InventoryScreen() {
    content::StartInventoryDemo();
    // The screen has to exist before it is looked up; at(0) throws if it does not.
    Step(2);
    screen = engine::Scenes::FindAll<InvUI>().at(0);
  }

  // The trash has a cell view of its own outside the grid, so it cannot be looked up by position.
  InvCell& View(Cell pos) const { return pos == Inventory::TrashSlot ? *screen->TrashCell : *screen->GetCell(pos); }
  engine::Vec2 Spot(Cell pos) const { return MiddleOf(View(pos).Owner()); }
  bool Shows(Cell pos, int item) const {
    return View(pos).Icon->IsActive() && View(pos).Icon->sprite == inventory.GetItemSettings(item).Icon;
  }

  Inventory& inventory = Inventory::Current();
  InvUI* screen;
};

TEST_F(InventoryScreen, DraggingHighlightsPartnersAndMerges) {
  inventory.AddItem({0, 0}, kKeg, 1);
  inventory.AddItem({1, 0}, kPotion, 2);
  inventory.AddItem({2, 2}, kKeg, 1);
  Press(Spot({0, 0}));
  MovePointer(Spot({2, 2}));
  EXPECT_THAT(screen->DragIcon->Position(), support::IsNear(engine::Vec3(Spot({2, 2}), 0), 1));
  // The second keg lights up as a partner for the dragged one, and the potion does not. Letting go
  // merges the two kegs into dynamite in the target cell.
  EXPECT_TRUE(View({2, 2}).Selected());
  EXPECT_FALSE(View({1, 0}).Selected());
  Release();
  EXPECT_TRUE(Shows({2, 2}, kDynamite));
  EXPECT_FALSE(View({0, 0}).Icon->IsActive() || View({2, 2}).Selected() || screen->DragIcon->IsActive());
}

TEST_F(InventoryScreen, ASwordGoesOnlyIntoTheLeftHandAndFromThereToTheTrash) {
  inventory.AddItem({0, 0}, kSword, 1);
  Drag(Spot({0, 0}), Spot(InventoryDemo::RightHand));
  RunFor(0.5F);
  EXPECT_TRUE(Shows({0, 0}, kSword));
  Drag(Spot({0, 0}), Spot(InventoryDemo::LeftHand));
  EXPECT_TRUE(Shows(InventoryDemo::LeftHand, kSword));
  Drag(Spot(InventoryDemo::LeftHand), Spot(Inventory::TrashSlot));
  RunFor(0.5F);
  // The trashed sword leaves the hand with its default item, which a press must not pick up.
  Press(Spot(InventoryDemo::LeftHand));
  EXPECT_TRUE(inventory.IsDefaultItem(InventoryDemo::LeftHand));
  EXPECT_FALSE(screen->DragIcon->IsActive());
}

TEST_F(InventoryScreen, AnItemComesBackFromATapOrFromBeyondTheWindowEvenIfTheNextDragBeginsAtOnce) {
  inventory.AddItem({0, 0}, kSword, 1);
  inventory.AddItem({1, 0}, kPotion, 2);
  // The tap lifts the sword for a moment, and the next drag starts before any time is given for
  // its return. Both items must still find their own cells.
  Tap(Spot({0, 0}) + engine::Vec2(2, 0));
  Drag(Spot({1, 0}), {-50, 300});
  RunFor(0.5F);
  EXPECT_TRUE(Shows({0, 0}, kSword));
  EXPECT_TRUE(Shows({1, 0}, kPotion));
  EXPECT_EQ(View({1, 0}).CountText->text, "2");
  EXPECT_FALSE(screen->DragIcon->IsActive());
}

TEST_F(InventoryScreen, SellsUntilTheGridIsFullAndSortsWhenClosed) {
  // The button switches itself off once no cell is free; the bound of 200 ends the loop if that
  // never happens.
  for (int i = 0; i < 200 && screen->BuyButton->IsInteractable(); ++i) ASSERT_TRUE(Click(*screen->BuyButton));
  EXPECT_EQ(inventory.GetEmptyCell(), Inventory::NullCell);
  Drag(Spot({0, 0}), Spot(Inventory::TrashSlot));
  EXPECT_TRUE(screen->BuyButton->IsInteractable());

  ASSERT_TRUE(Click(*screen->Owner().Find("close")));
  ASSERT_TRUE(Click(*screen->Owner().Parent()->Find("OPEN BACKPACK")));
  // Throwing out the item at (0, 0) left a gap there. After closing and reopening, the items have
  // moved up and the last cell is the empty one.
  EXPECT_TRUE(Shows({0, 0}, kKeg));
  EXPECT_FALSE(View({3, 5}).Icon->IsActive());
}

}  // namespace
}  // namespace game
