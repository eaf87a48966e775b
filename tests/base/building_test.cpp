/*
 * Checks buildings from the first payment to the screens they open, by placing or walking the hero
 * over their markings. An unbuilt place has a square that takes resources while he stands on it; a
 * finished one has a pad that opens a screen. Save records are prepared before the scene boots,
 * since a site's index picks the record that says whether it is built. Restarts in the middle of a
 * test show what was really saved. The later tests measure exactly where his drawn body counts as
 * on or off a marking, and how screen drags turn into walking.
 */
#include <fmt/core.h>

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "base/base_fixture.h"
#include "base/buildings/chain_segment.h"
#include "base/buildings/fance.h"
#include "base/buildings/fermer_house.h"
#include "base/buildings/player_hospital.h"
#include "base/buildings/walk_in_points.h"
#include "base/buildings/walk_in_shop.h"
#include "base/food/kitchen.h"
#include "base/pickups/coin.h"
#include "base/travel/elevator.h"
#include "base/travel/train.h"
#include "base/wood/saw_mill.h"
#include "content/templates/actors/workers.h"
#include "content/templates/base/farms.h"
#include "content/templates/base/fittings.h"
#include "content/templates/base/homes.h"
#include "content/templates/base/railway.h"
#include "content/templates/base/sawmill.h"
#include "content/templates/base/shafts.h"
#include "content/templates/base/shops.h"
#include "content/templates/base/train.h"
#include "content/templates/base/traps.h"
#include "content/templates/base/walls.h"
#include "core/forms/ui_form.h"
#include "core/game/game_c.h"
#include "core/save/landmarks.h"
#include "enemies/traps/turrets.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "player/hero/stature.h"
#include "player/workers/fermer.h"
#include "screens/hud/fermer_counters.h"
#include "screens/rewards/weapon_chest_ui.h"
#include "screens/travel/go_panels.h"
#include "screens/travel/vehicle_screens.h"
#include "screens/upgrades/hero_screens.h"
#include "screens/upgrades/resource_exchange_ui.h"
#include "screens/upgrades/squad_screens.h"
#include "screens/upgrades/trap_updute.h"
#include "screens/upgrades/worker_screens.h"

namespace {

using namespace content;
using namespace engine;
using namespace game;

// One row of the construction suite: how to add the building and which stock pays for it. The name
// becomes the suffix of the generated test, so GoogleTest needs it unique and made of letters and
// digits.
struct Kind {
  const char* name;
  std::function<Building&(Object&, const Site&)> add;
  ResoursesType resource = ResoursesType::Board;
};

// Turns a point site into a stretch for fences and rails, 12 long and centred on z = 0. The site's
// index, cost and resource carry over, but its position is ignored.
Stretch Along(const Site& site) { return {{-10, 0, -6}, {-10, 0, 6}, kZero, site.index, site.cost, site.resource}; }

// A chain segment stays hidden until the one before it is built. Here a segment stands alone with
// nothing to reveal it, so it has to be kept in view or the hero could not pay for it.
Building& Revealed(ChainSegment& segment) {
  segment.dontHide = true;
  return segment;
}

// Functions that take just the root and the site go in directly; those with further arguments are
// wrapped. The wrappers spell out the Building& return type because a deduced one would drop the
// reference and return a copy in place of the building in the scene.
const Kind kKinds[] = {
    {"HealShop", AddHealShop},
    {"WeaponShop", AddWeaponShop, ResoursesType::Money},
    {"Hospital", AddHospital},
    {"Kitchen", AddKitchen},
    {"CornFarm", AddCornFarm},
    {"MilkFarm", AddMilkFarm, ResoursesType::Meet},
    {"Hotel", [](Object& root, const Site& site) -> Building& { return AddHotel(root, site, 3, World::First); }},
    {"SawMill",
     [](Object& root, const Site& site) -> Building& { return AddSawMill(root, site, World::First, false); }},
    {"Door", [](Object& root, const Site& site) -> Building& { return AddDoor(root, site); }},
    {"Fence", [](Object& root, const Site& site) -> Building& { return Revealed(AddFence(root, Along(site))); },
     ResoursesType::Log},
    {"Rail",
     [](Object& root, const Site& site) -> Building& { return Revealed(AddRail(root, Along(site), Line::kMine)); },
     ResoursesType::Log},
    {"Shredder", AddShredder, ResoursesType::Gear},
    {"TutorialTower",
     [](Object& root, const Site& site) -> Building& {
       Machine& tower = AddGunTower(root, site);
       tower.tutor = true;
       return tower;
     },
     ResoursesType::Gear},
};

class ConstructionTest : public BaseTest, public testing::WithParamInterface<Kind> {
 protected:
  // Puts the hero where this building takes payment, or on its pad when it has no drop point, and
  // waits long enough for the whole price used here. The lookup goes by the base type, so the
  // scene should hold a single building.
  void Pay() {
    auto& building = The<Building>();
    PutHero(building.SetResourses ? building.SetResourses->Position() : PadOf(building).Position());
    RunFor(1);
  }
};

// Pays a price of 35 in two parts around a restart. The first 22 leave 13 owing, which must come
// back from the save; of the next 100, 13 are taken and 87 stay. After a second restart the
// finished building must take nothing more.
TEST_P(ConstructionTest, KeepsWhatWasPaidAndBuiltAcrossRestarts) {
  const Kind& kind = GetParam();
  // Looks the stock up at each use instead of holding a reference, because the restarts fall
  // between the uses.
  const auto stock = [&kind]() -> StoredValue<int>& { return Game().Stock(kind.resource); };
  BootBare([&kind](Object& root, GameScene&) { kind.add(root, {{-15, 0, 0}, 0, 2, 35, kind.resource}); });
  stock().Set(22);
  Pay();
  EXPECT_EQ(stock().Value(), 0);

  Restart();
  EXPECT_FALSE(The<Building>().IsBuild);
  EXPECT_EQ(The<Building>().NeedToBuild(), 13);
  stock().Set(100);
  Pay();
  EXPECT_TRUE(The<Building>().IsBuild);
  const int left = stock().Value();
  EXPECT_EQ(left, 87);

  Restart();
  EXPECT_TRUE(The<Building>().IsBuild);
  Pay();
  EXPECT_EQ(stock().Value(), left);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ConstructionTest, testing::ValuesIn(kKinds),
                         [](const auto& kind) { return kind.param.name; });

using BuildingTest = BaseTest;

/// A shop of each kind, a chest stand and a dog house in a row along z, each `step` past the last; returns the next
/// site in the row.
Site AddWalkInPlaces(Object& root, Site site, float step) {
  // Steps before handing out the site, so the first place stands one step past the position passed
  // in. From z = -45 with a step of 9 the nine places run from -36 to 36. All of them keep the
  // same index, so a single built record opens the whole row.
  const auto next = [&site, step] {
    site.position.z += step;
    return site;
  };
  AddHealShop(root, next());
  AddWeaponShop(root, next());
  AddDoorShop(root, next());
  AddTrapShop(root, next());
  AddSquadShop(root, next());
  AddRecruitingShop(root, next());
  AddExchange(root, next());
  AddChestStand(root, next());
  AddDogHouse(root, next());
  return next();
}

TEST_F(BuildingTest, TakesChunksWithATokenEachAndOnlyFromAStandingHero) {
  PrepareSave([](GameData& game) { game.Coins.Edit() = 100; });
  BootBare([](Object& root, GameScene&) { AddHealShop(root, {{-12, 0, 0}, 0, 2, 35, ResoursesType::Money}); });
  // He walks past the shop's square from one side to the other without stopping, and the coins
  // must stay at 100.
  ASSERT_TRUE(WalkTo({-6, 0, -6}));
  ASSERT_TRUE(WalkTo({-6, 0, 6}));
  EXPECT_EQ(Game().Coins.Value(), 100);

  std::vector<int> stock;
  Game().Coins.OnValueChanged.Add(Level(), [&stock](int coins) { stock.push_back(coins); });
  ASSERT_TRUE(WalkTo({-6, 0, 0}));
  RunFor(0.5F);
  // The price of 35 goes in chunks that shrink towards the end: 20, then 10, then five single
  // coins. That makes seven changes of the stock, matched by seven coin tokens in flight.
  EXPECT_THAT(stock, testing::ElementsAre(80, 70, 69, 68, 67, 66, 65));
  EXPECT_EQ(All<Coin>().size(), 7);
  EXPECT_FALSE(AnalyticsWith("heal_shop").empty());

  EXPECT_TRUE(Menu().HealUI->IsActive()) << "a hero who stands in the finished shop gets its screen";
  ASSERT_TRUE(WalkTo(kZero));
  EXPECT_FALSE(Menu().HealUI->IsActive());
  RunFor(2);
  EXPECT_TRUE(All<Coin>().empty());
}

TEST_F(BuildingTest, EachWalkInPlaceOpensItsOwnScreenExceptInBattle) {
  PrepareSave([](GameData& game) { game.Buildings[2].IsBuild = true; });
  BootBare([](Object& root, GameScene&) { AddWalkInPlaces(root, {{-15, 0, -45}, 0, 2}, 9); });
  const std::pair<Component*, UIForm*> places[] = {{&The<HealShop>(), Menu().HealUI.Get()},
                                                   {&The<WeaponShop>(), Menu().WeaponShopUI.Get()},
                                                   {&The<UpduteDoorBuilding>(), Menu().DoorUI.Get()},
                                                   {&The<UpduteTowerBuilding>(), Menu().TrapUpduteUI.Get()},
                                                   {&The<FriendUpduteBuilding>(), Menu().FriendUpdute.Get()},
                                                   {&The<Recruting>(), Menu().RecrutingUI.Get()},
                                                   {&The<ExchangeResourseBuilding>(), Menu().ResourceExchangeUI.Get()},
                                                   {&The<SetWeaponShop>(), Menu().WeaponChestUI.Get()},
                                                   {&The<DogHouse>(), Menu().DogUI.Get()}};
  for (const auto& [place, screen] : places) {
    SCOPED_TRACE(place->Owner().Name());
    // Battle comes first, while the place has not yet opened anything. He is then already standing
    // there when the battle flag drops, so he has to step on again for the screen to appear.
    GameC::Instance->OnBattle = true;
    Visit(*place, 0.1F);
    EXPECT_FALSE(screen->IsActive());
    GameC::Instance->OnBattle = false;
    Revisit(*place, 0.1F);
    EXPECT_TRUE(screen->IsActive());
    // A screen that stops the clock is shut with its own button, while the others are left to
    // close when the hero is put aside.
    if (Clock::Scale() == 0) {
      RunFor(0.5F);
      ASSERT_TRUE(ClickButton(*screen, "close"));
    }
    PutHero(kAside);
    Step(2);
    EXPECT_FALSE(screen->IsActive());
  }
}

TEST_F(BuildingTest, HospitalHealsTwiceAsFastOnceBuilt) {
  BootBare([](Object& root, GameScene&) { AddHospital(root, {{-15, 0, 0}, 0, 2, 10}); });
  auto& hospital = The<PlayerHospital>();
  float& health = Hero().Model->CurHp;
  health = 1;
  Visit(hospital, 1.5F);
  // From 1 to 31 is 30 points in 1.5 unbuilt; the same stay once built must give 60, from 31 to
  // 91. The idle run between the two shows that building alone heals nobody who is not there.
  EXPECT_EQ(health, 31);

  PutHero(kAside);
  hospital.Build(10);
  RunFor(2);
  EXPECT_EQ(health, 31);
  Visit(hospital, 1.5F);
  EXPECT_EQ(health, 91);
}

TEST_F(BuildingTest, FenceSegmentRevealsTheNextAndThenBlocksTheWay) {
  BootBare([](Object& root, GameScene&) {
    // The far segment is added first so that the near one can point to it as the next to show.
    Fance& last = AddFence(root, {{-10, 0, 0}, {-10, 0, 60}, kZero, 1, 10});
    Fance& first = AddFence(root, {{-10, 0, -60}, {-10, 0, 0}, kZero, 0, 10});
    first.dontHide = true;
    first.nextShow = last;
  });
  const auto way_in = [] { return Navigation::FindPath({-20, 0, 0}, kZero).complete; };
  // The argument counts in the order the segments were added, not by their save index. Number 0 is
  // therefore the far segment with record 1, still hidden, and number 1 is the near one that
  // starts in view.
  EXPECT_FALSE(The<Fance>(0).IsActive());
  The<Fance>(1).Build(10);
  EXPECT_TRUE(The<Fance>(0).IsActive());
  // Pays 4 of 10, so after the restart the label must ask for 6. A segment that is begun but not
  // finished must also leave the way open, which is checked before the last 6 are paid.
  The<Fance>(0).Build(4);

  Restart();
  ASSERT_TRUE(The<Fance>(0).IsActive());
  EXPECT_EQ(The<Fance>(0).SetResourses->costText->text, "6");
  EXPECT_TRUE(way_in());
  The<Fance>(0).Build(6);
  RunFor(2);
  EXPECT_FALSE(way_in());
  EXPECT_FALSE(WalkTo({-15, 0, 5}, 3));
}

TEST_F(BuildingTest, HotelHousesAFarmerWhoThenEarnsUntilItIsWrecked) {
  PrepareSave([](GameData& game) { game.Hotels[1].IsBuild = true; });
  // Room for one farmer only, so of the two spawned below the second is left waiting outside.
  BootBare([](Object& root, GameScene&) { AddHotel(root, {{-15, 0, 0}, 0, 1, 10}, 1, World::First); });
  auto& hotel = The<FermerHouse>();
  FarmerTemplate().Spawn({-15, 0, 20});
  FarmerTemplate().Spawn({-15, 0, 30});
  ASSERT_TRUE(RunUntil([] { return Level().WaitingFermers.size() == 1; }, 15));
  EXPECT_EQ(hotel.text->text, "1/1");
  EXPECT_EQ(Menu().FermerIcon->Curent, 1);
  int coins = Game().Coins.Value();
  RunFor(10.1F);
  EXPECT_EQ(Game().Coins.Value(), coins + 2);

  // Damage equal to all its remaining health wrecks the hotel. The coins are noted again just
  // after, and a run longer than the one that earned 2 must now add nothing.
  hotel.SetDamag(hotel.Hp);
  coins = Game().Coins.Value();
  The<Fermer>().SetDamag(1);
  RunFor(11);
  EXPECT_EQ(Game().Coins.Value(), coins);

  // The farmer who waited is gone by the time the repair calls for him.
  Game().Board.Set(100);
  Visit(hotel);
  EXPECT_FALSE(hotel.IsDestroy);
  EXPECT_EQ(Game().Coins.Value(), coins + 1);
  Restart();
  EXPECT_EQ(The<FermerHouse>().CurWorkers, 1);
  EXPECT_EQ(Menu().FermerIcon->text->text, "1/1");
}

TEST_F(BuildingTest, AnUnbuiltHotelLeavesAFarmerWaiting) {
  BootBare([](Object& root, GameScene&) { AddHotel(root, {{-15, 0, 0}, 0, 1, 10}, 1, World::First); });
  Fermer& farmer = FarmerTemplate().Spawn({-15, 0, 20});
  // Hands the farmer to the hotel directly, without the walk there. An unbuilt hotel must not
  // count him as housed, and he must end up on the level's waiting list instead of being lost.
  The<FermerHouse>().ToHouse(farmer.Owner(), farmer);
  EXPECT_EQ(The<FermerHouse>().CurWorkers, 0);
  EXPECT_EQ(Level().WaitingFermers.size(), 1);
}

TEST_F(BuildingTest, LeavingOneDropPointDoesNotStopThePaymentAtAnOverlappingOne) {
  PrepareSave([](GameData& game) { game.Coins.Edit() = 100000; });
  BootBare([](Object& root, GameScene&) {
    // Both prices are far beyond what can be paid in the time the test runs, so neither shop is
    // finished and its square stays in place.
    AddHealShop(root, {{-15, 0, 0}, 0, 2, 50000, ResoursesType::Money});
    AddWeaponShop(root, {{-15, 0, 2}, 0, 3, 50000, ResoursesType::Money});
  });
  const Vec3 first = The<HealShop>().SetResourses->Position();
  const Vec3 second = The<WeaponShop>().SetResourses->Position();
  // Moves him along the line through both squares, where 0 is the middle of the first and 1 the
  // middle of the second. At 1.75 he has left the first but still stands on the second. Steps of
  // 0.25 are exact in binary, so the loop does reach its last value.
  for (float along = -3; along <= 1.75F; along += 0.25F) PutHero(first + (second - first) * along);
  const int paid = The<HealShop>().HasToBuild;
  const int before = The<WeaponShop>().HasToBuild;
  RunFor(0.5F);
  // The first shop must have stopped taking coins while the second goes on. If leaving one square
  // ended payment altogether, the second amount would stay put as well.
  EXPECT_EQ(The<HealShop>().HasToBuild, paid);
  EXPECT_GT(The<WeaponShop>().HasToBuild, before);
}

}  // namespace

// The camera looks down and along -x, so the hero's body covers the ground beyond his feet in -x.
TEST_F(BuildingTest, ASquareAndAPadTakeTheHeroWhereverHeIsDrawnOnThem) {
  PrepareSave([](GameData& game) {
    // Record 3 is built and record 2 is not, so the door shop offers a pad and the heal shop a
    // square that still wants coins. The spots below are tried on both.
    game.Coins.Edit() = 1000;
    game.Buildings[3].IsBuild = true;
  });
  BootBare([](Object& root, GameScene&) {
    AddHealShop(root, {{-15, 0, 0}, 0, 2, 500, ResoursesType::Money});
    AddDoorShop(root, {{-15, 0, 40}, 0, 3, 500, ResoursesType::Money});
  });
  struct Spot {
    const char* where;
    Vec3 off;  // From the middle of the marking, which is 4 wide.
    bool takes;
  };
  // The marking reaches 2 from its middle. Towards +x the hero's drawn body still covers it from
  // further off, so the limit lies between 4.9 and 5.8; sideways only his width adds to it, and
  // the limit lies between 2.6 and 3.2.
  const Spot spots[] = {
      {"feet off the near edge, body over it", {3.9F, 0, 0}, true},
      {"shoulders over the near edge", {4.9F, 0, 0}, true},
      {"only the hat over the near edge", {5.8F, 0, 0}, false},
      {"on a side's edge", {0, 0, 2.6F}, true},
      {"past a side", {0, 0, 3.2F}, false},
  };
  const Vec3 square = The<HealShop>().SetResourses->Position();
  const Vec3 pad = PadOf(The<UpduteDoorBuilding>()).Position();
  for (const Spot& spot : spots) {
    SCOPED_TRACE(spot.where);
    // Moves him off both markings between spots, so that a payment or a screen from the last spot
    // cannot be taken for the next one's.
    PutHero(kAside);
    const int before = Game().Coins.Value();
    PutHero(square + spot.off);
    EXPECT_EQ(Game().Coins.Value() < before, spot.takes);
    PutHero(pad + spot.off);
    EXPECT_EQ(Menu().DoorUI->IsActive(), spot.takes);
  }

  // He pays from the frame in which he stops, wherever he stops on it.
  PutHero(square + Vec3(9, 0, 0));
  PushStick({-1, 0, 0});
  ASSERT_TRUE(RunUntil([&square] { return Hero().Position().x < square.x + 4; }, 3));
  // Read while he is still walking, so the drop that follows is what he pays within three frames
  // of letting go of the stick.
  const int before = Game().Coins.Value();
  ReleaseStick();
  Step(3);
  EXPECT_LT(Game().Coins.Value(), before);
}

TEST_F(BuildingTest, HeldOnASquareByWhatHePushesIntoHePaysAsIfHeStood) {
  PrepareSave([](GameData& game) { game.Coins.Edit() = 1000; });
  BootBare([](Object& root, GameScene&) {
    const HealShop& shop = AddHealShop(root, {{-15, 0, 0}, 0, 2, 500, ResoursesType::Money});
    // A bench along the near edge of its square.
    AddSolid(root.AddChild("bench", shop.SetResourses->Position() + Vec3(2.6F, 0, 0)), {1.2F, 1, 4});
  });
  const Vec3 square = The<HealShop>().SetResourses->Position();
  PutHero(square + Vec3(9, 0, 0));
  PushStick({-1, 0, 0});
  RunFor(1);
  EXPECT_NEAR(Hero().Position().x, square.x + 4.0F, 0.2F) << "the bench holds him with his body over the square";
  // The stick is still pushed at this point. Being held in place is what counts as standing, not
  // letting go.
  EXPECT_LT(Game().Coins.Value(), 1000);
  ReleaseStick();
}

TEST_F(BuildingTest, AShopScreenOpenedOnCompletionClosesAsHeWalksAway) {
  PrepareSave([](GameData& game) {
    game.TutorStep.Edit() = static_cast<int>(TutorStep::BuildWeaponShop);
    game.Coins.Edit() = 100;
  });
  BootBare([](Object& root, GameScene& scene) {
    AddTutor(root, scene);
    AddWeaponShop(root, {{-15, 0, 0}, 0, 3, 30, ResoursesType::Money});
  });
  // On the side of its square, just off the pad.
  PutHero(The<WeaponShop>().SetResourses->Position() + Vec3(0, 0, 2.75F));
  // At 2.75 to the side he is within reach of the square, which takes the 30 coins, but not on the
  // pad. The screen that follows is therefore opened by the shop being finished and not by a step
  // onto the pad.
  ASSERT_TRUE(RunUntil([] { return The<WeaponShop>().IsBuild; }, 2));
  Step(2);
  EXPECT_TRUE(Menu().WeaponShopUI->IsActive());
  RunFor(1);
  EXPECT_TRUE(Menu().WeaponShopUI->IsActive()) << "he has not moved";
  PushStick({0, 0, 1});
  RunFor(0.3F);
  EXPECT_FALSE(Menu().WeaponShopUI->IsActive());
}

TEST_F(BuildingTest, AWalkInScreenClosesAsSoonAsHeIsSeenOffItsPadWhereverTheDragBegan) {
  PrepareSave([](GameData& game) {
    game.Buildings[2].IsBuild = true;
    game.Coins.Edit() = 1000;
  });
  BootBare([](Object& root, GameScene&) {
    AddHealShop(root, {{-15, 0, 0}, 0, 2});
    AddDogHouse(root, {{-15, 0, 40}, 0, 3});
  });
  // Down the screen he is seen off once his hat leaves the pad, which is drawn above his feet; to the side, once his
  // shoulder does: as far as his footprint reaches. Its leaving is told in the next frame's step.
  constexpr float kAcross = kPadZone.x / 2 + stature::kHalfWidth;
  constexpr float kDown = kPadZone.x / 2 + stature::kDrawnDepth;
  struct Way {
    const char* begun;
    Vec2 drag;       // On the screen.
    float seen_off;  // His feet from the middle of the pad, along the way he goes.
  };
  // Three starting points, each dragged down the screen and to one side, since the two directions
  // have different limits.
  const Way ways[] = {{"on the title", {0, -1}, kDown},    {"on the title", {1, 0}, kAcross},
                      {"off the panel", {-1, 0}, kAcross}, {"off the panel", {0, -1}, kDown},
                      {"on a button", {0, -1}, kDown},     {"on a button", {1, 0}, kAcross}};
  const std::pair<Component*, UIForm*> places[] = {{&The<HealShop>(), Menu().HealUI.Get()},
                                                   {&The<DogHouse>(), Menu().DogUI.Get()}};
  for (const auto& [place, screen] : places) {
    for (const Way& way : ways) {
      SCOPED_TRACE(fmt::format("{} {} {},{}", place->Owner().Name(), way.begun, way.drag.x, way.drag.y));
      PutHero(kAside);
      Step(3);
      Visit(*place, 0.5F);
      ASSERT_TRUE(screen->IsActive());
      const UiRect& panel = *screen->Owner().Find("panel")->Get<UiRect>();
      const Rect sheet = panel.ScreenRect();
      // The start is named by a C string, so it is compared as a string_view; a plain == would
      // compare pointers.
      const bool on_title = std::string_view(way.begun) == "on the title";
      Vec2 start{sheet.Center().x, on_title ? sheet.max.y : sheet.max.y + 150};
      if (std::string_view(way.begun) == "on a button") {
        start = screen->Owner().GetAllInTree<engine::Button>().back()->Sibling<UiRect>()->ScreenRect().Center();
      }
      const int coins = Game().Coins.Value();
      const Vec3 pad = PadOf(*place).Position();
      // Turns the drag into the ground direction he will walk: down the screen is +x, and sideways
      // follows the sign of the drag along z. Vertical drags are taken to go down, so a row
      // dragging up would need its own case here.
      const Vec3 along = way.drag.y != 0 ? Vec3(1, 0, 0) : Vec3(0, 0, way.drag.x);
      Press(start);
      // Where he was in the two frames before the one in which it shut.
      std::array<float, 2> before{-1, -1};
      bool gone = false;
      for (int frame = 1; frame <= 90 && !gone; ++frame) {
        // Taken before the pointer moves, because moving it also runs the frame. When the screen
        // shuts, the last entry is where he was at the start of that frame and the first is where
        // he was one frame earlier.
        const float at = glm::dot(Hero().Position() - pad, along);
        before = {before[1], at};
        // The pointer travels 10 a frame up to 120 and is then held there, which keeps him walking
        // until the screen shuts or 90 frames have passed.
        MovePointer(start + way.drag * std::min(frame * 10.0F, 120.0F));
        gone = !screen->IsActive();
      }
      Release();
      ASSERT_TRUE(gone);
      // Together these two bounds pin the closing to one frame: he had already reached the limit
      // when it began, and had not yet passed it one frame before, with 0.05 allowed for rounding.
      EXPECT_GT(before[1], way.seen_off - 0.05F) << "not while he is still on it";
      EXPECT_LT(before[0], way.seen_off + 0.05F) << "but in the frame after he is off";
      EXPECT_EQ(Game().Coins.Value(), coins) << "a drag buys nothing";
    }
  }

  // Back on it, and the screen is there again.
  Visit(The<HealShop>(), 0.5F);
  PushStick({1, 0, 0});
  ASSERT_TRUE(RunUntil([] { return !Menu().HealUI->IsActive(); }, 2));
  PushStick({-1, 0, 0});
  EXPECT_TRUE(RunUntil([] { return Menu().HealUI->IsActive(); }, 1));
}

TEST_F(BuildingTest, EveryScreenThatAPadOpensShutsOnceHeIsSeenOffAndComesBackIfHeStepsOnAgain) {
  PrepareSave([](GameData& game) {
    game.Buildings[2].IsBuild = true;
    game.Buildings[kFirstCornFarmRecord].IsBuild = true;
    game.OpenTrain.Edit() = true;
    game.MeleeCount.Edit() = 1;
    game.InventoryTutorStep.Edit() = 5;
    game.TrainTrack[8].IsBuild = true;
    game.Transformators[9].IsBuild = true;
    game.TrainParts.fill(true);
  });
  BootBare(
      [](Object& root, GameScene& scene) {
        // The nine places fill z = -44 to 36, and the site handed back, at z = 46, goes to the
        // sawmill. Everything in the row shares record 2, which is marked as built above.
        scene.SawMill = AddSawMill(root, AddWalkInPlaces(root, {{-40, 0, -54}, 0, 2}, 10), World::First, true);
        scene.Train = AddTrain(root, *scene.Player, {{-15, 0, -45}, {-15, 0, 45}}, Side::kRight);
        scene.StartPoints = {root.AddChild("start", {0, 0.5F, -45}), root.AddChild("start", {0, 0.5F, 45})};
        AddElevator(root, *scene.Player, {{25, 0, 0}});
      },
      [](Object& root, GameScene&) {
        AddLift(root, {{-15, 0, 0}});
      });
  // The place is a function because the lift does not exist until the mine is loaded, so it can be
  // looked up only when its turn comes. The screens are taken up front, which relies on the menu
  // outliving the change of scene.
  struct Place {
    std::function<Component&()> place;
    std::vector<UIForm*> screens;  // Any one of them is what it opens.
  };
  const std::vector<Place> places = {
      {[]() -> Component& { return The<HealShop>(); }, {Menu().HealUI.Get()}},
      {[]() -> Component& { return The<WeaponShop>(); }, {Menu().WeaponShopUI.Get()}},
      {[]() -> Component& { return The<UpduteDoorBuilding>(); }, {Menu().DoorUI.Get()}},
      {[]() -> Component& { return The<UpduteTowerBuilding>(); }, {Menu().TrapUpduteUI.Get()}},
      {[]() -> Component& { return The<FriendUpduteBuilding>(); }, {Menu().FriendUpdute.Get()}},
      {[]() -> Component& { return The<Recruting>(); }, {Menu().RecrutingUI.Get()}},
      {[]() -> Component& { return The<ExchangeResourseBuilding>(); }, {Menu().ResourceExchangeUI.Get()}},
      {[]() -> Component& { return The<SetWeaponShop>(); }, {Menu().WeaponChestUI.Get()}},
      {[]() -> Component& { return The<DogHouse>(); }, {Menu().DogUI.Get()}},
      {[]() -> Component& { return The<SawMill>(); }, {Menu().SawMillUIFirst.Get()}},
      {[]() -> Component& { return The<Train>(); }, {Menu().TrainUI.Get(), Menu().TrainUI->MoveTrainUI.Get()}},
      {[]() -> Component& { return The<Elevator>(); }, {Menu().ElevatorUI.Get(), Menu().ElevatorUI->MoveToMine.Get()}},
      {[]() -> Component& { return The<Lift>(); }, {Menu().LiftUI.Get()}},
  };
  for (const Place& place : places) {
    // Comparing addresses picks out the last row. The lift stands in the second scene, so its row
    // has to stay last: the rows before it need the first scene, and nothing here goes back.
    if (&place.place == &places.back().place) {
      Game().World.Set(World::Second);
      GameC::Instance->MoveToMine();
      ASSERT_TRUE(RunUntil([] { return !All<Lift>().empty(); }, 5));
      RunFor(1);
    }
    Component& it = place.place();
    SCOPED_TRACE(it.Owner().Name());
    const auto up = [&place] {
      return std::ranges::any_of(place.screens, [](const UIForm* screen) { return screen->IsActive(); });
    };
    PutHero(kAside);
    RunFor(0.5F);
    Visit(it, 1.5F);
    ASSERT_TRUE(up()) << "opened";
    // Down the screen, where his footprint reaches furthest past his feet.
    PushStick({1, 0, 0});
    EXPECT_TRUE(RunUntil([&up] { return !up(); }, 2)) << "seen off";
    PushStick({-1, 0, 0});
    EXPECT_TRUE(RunUntil(up, 1)) << "stepped on again";
    ReleaseStick();
    PutHero(kAside);
    Step(3);
    EXPECT_FALSE(up());
  }
}

TEST_F(BuildingTest, WhereAPlacesZoneReachesPastItsMatItsScreenGoesByTheMat) {
  PrepareSave([](GameData& game) {
    game.Buildings[kFirstCornFarmRecord].IsBuild = true;
    game.OpenTrain.Edit() = true;
    game.TrainTrack[8].IsBuild = true;
    game.Transformators[9].IsBuild = true;
    game.TrainParts.fill(true);
  });
  BootBare([](Object& root, GameScene& scene) {
    AddCornFarm(root, {{40, 0, 40}, 0, kFirstCornFarmRecord});
    scene.SawMill = AddSawMill(root, {{-40, 0, -30}, 0, 2}, World::First, true);
    scene.Train = AddTrain(root, *scene.Player, {{-15, 0, -45}, {-15, 0, 45}}, Side::kRight);
  });
  // Where his footprint is just off the mat, 3.8 across, but still in the zone: down the screen and to each side.
  const Vec3 off_the_mat[] = {{1.9F + stature::kDrawnDepth + 0.1F, 0, 0},
                              {0, 0, 1.9F + stature::kHalfWidth + 0.1F},
                              {0, 0, -1.9F - stature::kHalfWidth - 0.1F}};
  const std::pair<Component*, UIForm*> places[] = {{&The<SawMill>(), Menu().SawMillUIFirst.Get()},
                                                   {&The<Train>(), Menu().TrainUI->MoveTrainUI.Get()}};
  for (const auto& [place, screen] : places) {
    const Vec3 mat = PadOf(*place).Position();
    for (const Vec3& off : off_the_mat) {
      SCOPED_TRACE(fmt::format("{} {},{}", place->Owner().Name(), off.x, off.z));
      PutHero(kAside);
      Step(3);
      Visit(*place, 0.5F);
      ASSERT_TRUE(screen->IsActive());
      PutHero(mat + off);
      Step(3);
      EXPECT_FALSE(screen->IsActive()) << "seen off the mat";
      // He has not left the zone in between, so the screen must come back on the strength of the
      // mat alone, without a new entry into the zone.
      PutHero(mat);
      Step(3);
      EXPECT_TRUE(screen->IsActive()) << "back on it";
    }
  }
}

TEST_F(BuildingTest, ADragBegunOnAWalkInPanelOffItsButtonsWalksTheHero) {
  PrepareSave([](GameData& game) { game.Buildings[2].IsBuild = true; });
  BootBare([](Object& root, GameScene&) { AddHealShop(root, {{-15, 0, 0}, 0, 2}); });
  Visit(The<HealShop>(), 0.5F);
  ASSERT_TRUE(Menu().HealUI->IsActive());

  // The margin beside the rows, which is no button.
  const UiRect& panel = *Menu().HealUI->Owner().Find("panel")->Get<UiRect>();
  // A point 12 in from the panel's left edge, halfway up. The check below makes sure that it does
  // lie on the panel, or the drag would prove nothing about one begun there.
  const Vec2 start{panel.ScreenRect().min.x + 12, panel.ScreenRect().Center().y};
  ASSERT_TRUE(panel.ContainsScreenPoint(start));
  const Vec3 from = Hero().Position();
  Press(start);
  // The drag reaches its full 120 at frame 12 and is held for the other 28, which gives him time
  // to walk clear of the pad.
  for (int frame = 1; frame <= 40; ++frame) MovePointer(start - Vec2(0, std::min(frame * 10, 120)));
  Release();
  EXPECT_GT(Hero().Position().x, from.x + 3) << "down the screen is +x";
  EXPECT_FALSE(Menu().HealUI->IsActive());
}

TEST_F(BuildingTest, ATapWithTheJitterOfAFingerOnAWalkInPanelsButtonStillPressesIt) {
  PrepareSave([](GameData& game) {
    game.Buildings[2].IsBuild = true;
    game.Coins.Edit() = 1000;
  });
  BootBare([](Object& root, GameScene&) { AddHealShop(root, {{-15, 0, 0}, 0, 2}); });
  Visit(The<HealShop>(), 0.5F);
  ASSERT_TRUE(Menu().HealUI->IsActive());
  const Vec2 at = Menu().HealUI->hp->Sibling<UiRect>()->ScreenRect().Center();
  const float unit = Menu().Canvas->Scale();
  const Vec3 from = Hero().Position();
  Press(at);
  // The offsets are scaled with the canvas, so the jitter is the same size relative to the button
  // at any resolution. The widest, (12, -8), strays a little over 14 units and must still count as
  // a tap.
  for (const Vec2& wobble : {Vec2(6, -4), Vec2(-5, 9), Vec2(12, -8), Vec2(3, 2)}) MovePointer(at + wobble * unit);
  Release();
  RunFor(0.3F);
  EXPECT_LT(Game().Coins.Value(), 1000) << "it bought health";
  EXPECT_LT(Distance(Hero().Position(), from), 0.2F) << "and the stick was not pushed";
  EXPECT_TRUE(Menu().HealUI->IsActive());
}
