/*
 * Checks the rules of the inventory without a screen. The fixture sets up a tiny inventory with
 * six items and two recipes and collects every reported change; tests lay out records, act on the
 * inventory, and compare the result, the records held and the changes. Besides a table of single
 * moves, a long random run checks that items are neither lost nor made, and a last test checks the
 * weighted picker.
 */
#include "inventory/inventory.h"

#include <map>

#include "engine/platform/json.h"
#include "inventory/weight_random.h"
#include "support/fixture.h"

namespace game {

// GoogleTest finds this through the namespace of InventoryData, so it has to stay outside the
// unnamed one.
void PrintTo(const InventoryData& record, std::ostream* out) { *out << record.ToString(); }

namespace {

using enum InventoryChangeMode;
using testing::ElementsAre;
using Records = std::vector<InventoryData>;
using Changes = std::vector<std::pair<Cell, InventoryChangeMode>>;

// The values are indices into settings.Items and have to keep the order of the stack limits in the
// fixture: 3 for a handle, 5 for a coin, 1 for the others.
enum Item { kFist, kSword, kBlade, kHandle, kCoin, kCursed };

constexpr Cell kA{0, 0};
constexpr Cell kB{1, 0};
constexpr Cell kC{0, 1};
constexpr Cell kD{1, 1};
// The hand lies at x = -1, outside the grid.
constexpr Cell kHand{-1, 0};

/// Two by two cells and a hand that takes swords. A blade and a handle make a sword; a blade and a coin make
/// something that may lie nowhere.
class Inventories : public support::Fixture {
 protected:
  Inventories() {
    settings.InventorySize = {2, 2};
    for (const int most : {1, 1, 1, 3, 5, 1}) settings.Items.push_back({.MaxStackCount = most});
    settings.SpecialSlots = {{"hand", {kFist}}};
    settings.SellItems = {{kBlade}, {kHandle}, {kCoin}};
    settings.Recipes = {{{kBlade}, {kHandle}, {kSword}}, {{kBlade}, {kCoin}, {kCursed}}};
    // Sets the two placement rules: the hand takes nothing but a sword, and the cursed item is
    // refused everywhere.
    inventory.CheckPlacement = [](Cell pos, int item) { return pos == kHand ? item == kSword : item != kCursed; };
    inventory.OnInventoryChanged.Add([this](Cell pos, InventoryChangeMode mode) { changes.emplace_back(pos, mode); });
    Lay({});
  }

  // Starts over from the settings and clears the changes last, so that laying out the records does
  // not count.
  void Lay(const Records& records) {
    inventory.Init(settings);
    for (const InventoryData& record : records) inventory.SetItem(record);
    changes.clear();
  }

  /// All but an empty hand.
  Records Held() const {
    Records records = inventory.GetData();
    std::erase(records, InventoryData{kHand, kFist, 1});
    return records;
  }

  InventorySettings settings;
  Inventory& inventory = Inventory::Current();
  Changes changes;
};

TEST_F(Inventories, MovesFollowTheirRules) {
  struct Case {
    const char* name;
    Records before;
    Cell to;
    MoveResult result;
    Records after;
    Changes changes;
  };
  // Merging here would use up one handle and one blade but leave one of each, so neither cell
  // comes free, and coins fill the other two. The sword has nowhere to go.
  const Records full{{kA, kHandle, 2}, {kB, kBlade, 2}, {kC, kCoin, 1}, {kD, kCoin, 1}};
  const Records cursed{{kA, kBlade, 1}, {kB, kCoin, 1}};
  const Changes refused{{kA, CancelMove}, {kB, Update}};
  // Each move starts at kA. In "overflow", 3 and 3 coins make a full stack of 5 and leave 1
  // behind, so the source is consumed, not removed. In "merge into a stack", the target keeps 2
  // handles, so the sword goes to the source cell that the blade gave up.
  const std::vector<Case> cases{
      {"to an empty cell", {{kA, kCoin, 2}}, kB, MoveResult::Move, {{kB, kCoin, 2}}, {{kA, Remove}, {kB, Move}}},
      {"to the trash", {{kA, kCoin, 2}}, Inventory::TrashSlot, MoveResult::Trash, {}, {{kA, Remove}}},
      {"onto itself", {{kA, kCoin, 2}}, kA, MoveResult::Cancel, {{kA, kCoin, 2}}, {{kA, CancelMove}, {kA, Update}}},
      {"stack", {{kA, kCoin, 2}, {kB, kCoin, 3}}, kB, MoveResult::Move, {{kB, kCoin, 5}}, {{kA, Remove}, {kB, Add}}},
      {"overflow",
       {{kA, kCoin, 3}, {kB, kCoin, 3}},
       kB,
       MoveResult::Move,
       {{kA, kCoin, 1}, {kB, kCoin, 5}},
       {{kA, Consume}, {kB, Add}}},
      {"swap",
       {{kA, kCoin, 3}, {kB, kSword, 1}},
       kB,
       MoveResult::Move,
       {{kA, kSword, 1}, {kB, kCoin, 3}},
       {{kA, Move}, {kB, Move}}},
      {"equip", {{kA, kSword, 1}}, kHand, MoveResult::Move, {{kHand, kSword, 1}}, {{kA, Remove}, {kHand, Move}}},
      {"wrong for the hand",
       {{kA, kCoin, 1}},
       kHand,
       MoveResult::Cancel,
       {{kA, kCoin, 1}},
       {{kA, CancelMove}, {kHand, Update}}},
      {"merge",
       {{kA, kHandle, 2}, {kB, kBlade, 1}},
       kB,
       MoveResult::Merge,
       {{kA, kHandle, 1}, {kB, kSword, 1}},
       {{kA, Consume}, {kB, Merge}}},
      {"merge into a stack",
       {{kA, kBlade, 1}, {kB, kHandle, 3}},
       kB,
       MoveResult::Merge,
       {{kA, kSword, 1}, {kB, kHandle, 2}},
       {{kA, Place}, {kA, Remove}, {kB, Consume}}},
      {"merge without room", full, kB, MoveResult::Cancel, full, refused},
      {"merge that may not be placed", cursed, kB, MoveResult::Cancel, cursed, refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lay(c.before);
    EXPECT_EQ(inventory.MoveItem(kA, c.to), c.result);
    // Records may come in any order, while the changes have to match in order too.
    EXPECT_THAT(Held(), testing::UnorderedElementsAreArray(c.after));
    EXPECT_EQ(changes, c.changes);
  }
}

TEST_F(Inventories, ALockAllowsOnlyItsMove) {
  Lay({{kA, kCoin, 1}});
  inventory.MoveLock = {kA, kC};
  EXPECT_EQ(inventory.MoveItem(kA, Inventory::TrashSlot), MoveResult::Cancel);
  // A move against the lock is refused without a report, unlike the refusals in the table above,
  // which announce the cancelled move.
  EXPECT_THAT(changes, testing::IsEmpty());
  EXPECT_EQ(inventory.MoveItem(kA, kC), MoveResult::Move);
}

TEST_F(Inventories, AddingTopsUpStacksFirstAndSortingClosesRanks) {
  Lay({{kD, kCoin, 3}, {kC, kBlade, 1}, {kHand, kSword, 1}});
  inventory.AddItem(Inventory::NullCell, kCoin, 6);
  // Of the 6 coins, 2 fill the stack of 3 up to 5, and the other 4 go to the first empty cell.
  EXPECT_EQ(changes, (Changes{{kD, Add}, {kA, Place}}));
  inventory.SortInventorySilent();
  // Sorting orders the grid by item, row by row, and leaves the hand alone.
  EXPECT_EQ(Held(), (Records{{kHand, kSword, 1}, {kA, kBlade, 1}, {kB, kCoin, 5}, {kC, kCoin, 4}}));
}

TEST_F(Inventories, AskingForWhatIsNotThereFails) {
  Lay({{kA, kCoin, 1}});
  EXPECT_ANY_THROW(inventory.ConsumeItem(kA, 2));
  EXPECT_ANY_THROW(inventory.IsCellEmpty(Inventory::TrashSlot));
  EXPECT_ANY_THROW(inventory.GetItem(kB));
  EXPECT_ANY_THROW(inventory.GetItemSettings(9));
  // All four calls throw, but only the last two also log: the empty cell (1, 0) and the unknown
  // item 9.
  EXPECT_THAT(TakeErrors(), ElementsAre("$$$ (1, 0)", "!! 9"));
}

TEST_F(Inventories, SettingsThatNameWhatIsNotThereAreRefused) {
  const auto reload = [this](void (*spoil)(InventorySettings&)) {
    InventorySettings changed = settings;
    spoil(changed);
    engine::FromJson(engine::ToJson(changed), changed, engine::JsonMode::kComplete);
  };
  // Unspoiled settings pass the same round trip, so the failures below come from the one changed
  // value.
  EXPECT_NO_THROW(reload([](InventorySettings&) {}));
  // There are six items, so 6 is the first number past the end.
  EXPECT_THROW(reload([](InventorySettings& s) { s.Recipes[0].Result.Id = 6; }), engine::JsonError);
  EXPECT_THROW(reload([](InventorySettings& s) { s.SellItems[0].Id = -1; }), engine::JsonError);
  EXPECT_THROW(reload([](InventorySettings& s) { s.Items[0].MaxStackCount = 0; }), engine::JsonError);
}

TEST_F(Inventories, RandomMovesLoseAndMakeNothingButByTrashAndRecipe) {
  const auto tally = [&] {
    std::array<int, kCursed + 1> counts{};
    for (const InventoryData& record : Held()) counts[record.ItemId] += record.Count;
    return counts;
  };
  // Grid cells are listed twice, so the hand and the trash come up half as often as any one of
  // them.
  const std::array cells{kA, kB, kC, kD, kHand, kA, kB, kC, kD, Inventory::TrashSlot};
  engine::Random random(7);
  std::map<MoveResult, int> seen;
  for (int turn = 0; turn < 20000; ++turn) {
    if (turn % 3 == 0) inventory.AddRandomItem();
    const Cell from = random.Pick(cells);
    const Cell to = random.Pick(cells);
    // The trash has to be ruled out first, because IsCellEmpty throws for it.
    if (from == Inventory::TrashSlot || inventory.IsCellEmpty(from) || inventory.IsDefaultItem(from)) continue;

    // Counted after the random item was added, so that only the move itself can change the tally.
    auto expected = tally();
    const InventoryData moved = inventory.GetItem(from);
    const MoveResult result = inventory.MoveItem(from, to);
    ++seen[result];
    if (result == MoveResult::Trash) expected[moved.ItemId] -= moved.Count;
    // A blade and a handle are the only pair that can merge here, since the product of the other
    // recipe may lie nowhere.
    if (result == MoveResult::Merge) --expected[kBlade], --expected[kHandle], ++expected[kSword];
    ASSERT_EQ(tally(), expected) << "turn " << turn;
  }
  // Makes sure that the run came across moves, cancels, merges and trash alike.
  EXPECT_EQ(seen.size(), 4U);
}

TEST_F(Inventories, ItemsAreDrawnInProportionToTheirWeights) {
  constexpr int kDraws = 11000;
  WeightRandom<int> picker({0, 1, 2}, 4);
  const int first = *picker.GetRandom(true);
  std::array<int, 3> drawn{};
  for (int i = 0; i < kDraws; ++i) ++drawn.at(*picker.GetRandom(false));
  // The first draw lowered the share of its item to one part against five for each of the others:
  // of 11000 draws, about 1000 and twice 5000. Drawing with false leaves the weights as they are.
  for (int item = 0; item < 3; ++item) EXPECT_NEAR(drawn[item], item == first ? 1000 : 5000, 200);
  picker.ResetWeights();
  EXPECT_EQ(picker.CalcWeight(), 3);
  EXPECT_FALSE(WeightRandom<int>().GetRandom(true));
}

}  // namespace
}  // namespace game
